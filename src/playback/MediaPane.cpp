/*
 * Chooses the panel of a step from the ids that the step names, has the maker build it and hands
 * it to the media group. From then on the group's panel is told the time and the end.
 */
#include "playback/MediaPane.h"

#include "model/TamoModel.h"
#include "playback/PanelMaker.h"
#include "playback/objects/MediaGroup.h"

namespace tamo {

MediaPane::MediaPane(const TamoModel& model, MediaGroup& group)
    : m_model(model)
    , m_group(group)
{
}

bool MediaPane::addPreviewZone(const StepVO& step, int fullTime)
{
    const auto find = [this](int id) { return id > 0 ? m_model.getElementById(id) : nullptr; };

    if (auto* form = dynamic_cast<OperatorFormVO*>(find(step.formOperatorId()))) {
        if (m_maker)
            m_group.setPanel(m_maker->makeFormPanel(*form));
        // With a full time of 5000, a form that starts at 5001 needs the extra millisecond and one
        // at 5002 does not. The sum is made in 64 bits, so the largest int does not overflow.
        return form->startTime() <= qint64{fullTime} + 1;
    }
    for (const int id : {step.chooseOperatorId(), step.helpZoneId()}) {
        const auto* action = dynamic_cast<const OperatorZoneVO*>(find(id));
        if (action && action->showOnMediaPane()) {
            addTiles(*action);
            return true;
        }
    }
    return false;
}

void MediaPane::addTiles(const OperatorZoneVO& action)
{
    auto* zone = m_model.getElementById<CommonZoneVO>(action.zoneId());
    if (!zone || !m_maker)
        return;
    // The zone takes over the period of its action before the maker sees it.
    zone->setPeriod(action.period());
    m_group.setPanel(m_maker->makeZonePanel(*zone));
}

void MediaPane::setCurrentTime(int time)
{
    if (PreviewPanelObject* panel = m_group.panel())
        panel->setCurrentTime(time);
}

void MediaPane::announceEnd(int time, int fullTime)
{
    PreviewPanelObject* panel = m_group.panel();
    if (panel && (panel->kind() == PreviewPanelObject::Kind::Form || time == fullTime))
        panel->playbackEnded();
}

} // namespace tamo
