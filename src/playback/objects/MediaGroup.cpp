/*
 * Brings objects onto the stage and takes them off in a fixed order. An arriving object learns the
 * stage size and then that it was added; a leaving one is told so before the scheduler takes it
 * over. A resize goes to the media objects first and then to the panel.
 */
#include "playback/objects/MediaGroup.h"

#include "core/Assign.h"
#include "core/Scheduler.h"

#include <utility>

namespace tamo {

MediaGroup::MediaGroup(Scheduler& scheduler)
    : m_scheduler(scheduler)
{
}

void MediaGroup::setSize(QSizeF size)
{
    // A layout that has run out of room gives a negative size.
    if (!assign(m_size, size.expandedTo({0, 0})))
        return;
    for (const auto& object : m_ownedMediaObjects)
        tellSize(*object);
    if (m_panel)
        tellSize(*m_panel);
    emit sizeChanged();
}

void MediaGroup::setMediaObjects(std::vector<std::unique_ptr<PreviewMediaObject>> objects)
{
    // Comes before the early return, so a panel leaves even when there are no media objects to
    // replace.
    setPanel(nullptr);
    if (objects.empty() && m_mediaObjects.empty())
        return;

    // The new objects are in place before the old ones are told to leave, so code run by dismiss()
    // already reads the new list.
    auto leaving = std::exchange(m_ownedMediaObjects, std::move(objects));
    m_mediaObjects.clear();
    for (const auto& object : m_ownedMediaObjects)
        m_mediaObjects.append(object.get());

    for (auto& object : leaving)
        dismiss(std::move(object));
    // Walks a copy, since admit() can lead to a change of step that refills m_mediaObjects.
    for (PreviewMediaObject* object : mediaObjects())
        admit(*object);
    emit mediaObjectsChanged();
}

void MediaGroup::setPanel(std::unique_ptr<PreviewPanelObject> panel)
{
    if (!panel && !m_panel)
        return;
    if (auto leaving = std::exchange(m_panel, std::move(panel)))
        dismiss(std::move(leaving));
    if (m_panel) {
        m_panel->setCurrentTime(0);
        admit(*m_panel);
    }
    emit panelChanged();
}

QVariant MediaGroup::mediaObjectsForSkin() const
{
    return QVariant::fromValue(QObjectList(m_mediaObjects.begin(), m_mediaObjects.end()));
}

void MediaGroup::tellSize(StageObject& object) const
{
    object.m_stageSize = m_size;
    object.changeStageSize();
}

void MediaGroup::admit(StageObject& object) const
{
    tellSize(object);
    object.addedToStage();
}

void MediaGroup::dismiss(std::unique_ptr<StageObject> object)
{
    object->removedFromStage();
    m_scheduler.release(std::move(object));
}

} // namespace tamo
