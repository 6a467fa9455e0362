/*
 * Brings a form panel onto the stage in timed steps and keeps its layout. Row height, keyboard
 * state and stage size all lead to updateLayout, which signals only a real change.
 */
#include "views/panels/PreviewFormObject.h"

#include "core/Assign.h"
#include "model/content/Forms.h"

namespace tamo {

PreviewFormObject::PreviewFormObject(OperatorFormVO& form, const PlaybackPM& playback, EventBus& bus,
                                     const SendContext& context)
    : PreviewPanelObject(form, Kind::Form)
    , m_scheduler(context.scheduler)
    , m_panel(new FormContainer(form, playback, bus, context, this))
{
}

void PreviewFormObject::setRowsHeight(int height)
{
    if (assign(m_rowsHeight, height))
        updateLayout();
}

void PreviewFormObject::setKeyboardActivated(bool isActivated)
{
    if (assign(m_keyboardActivated, isActivated))
        updateLayout();
}

void PreviewFormObject::playbackEnded()
{
    if (assign(m_isEnabled, true))
        emit enabledChanged();
}

void PreviewFormObject::showElement()
{
    PreviewPanelObject::showElement();
    if (isVisible())
        m_panel->makeVisible();
    else
        m_panel->makeInvisible();
}

void PreviewFormObject::addedToStage()
{
    // Both pending steps are held in m_appearance, which removedFromStage clears before it tells
    // the panel to leave.
    m_appearance += m_scheduler.defer([this] { m_panel->completeCreation(); });
    m_appearance += m_scheduler.after(SHOW_DELAY, [this] { m_panel->makeVisible(); });
}

void PreviewFormObject::removedFromStage()
{
    m_appearance.clear();
    m_panel->leaveStage();
}

void PreviewFormObject::updateLayout()
{
    // While the keyboard is open, the test stops before the assignment and m_layout keeps its
    // value. Closing the keyboard comes through here again and catches up with any height or size
    // reported meanwhile.
    if (!m_keyboardActivated && assign(m_layout, layoutForm(stageSize().toSize(), m_rowsHeight)))
        emit layoutChanged();
}

} // namespace tamo
