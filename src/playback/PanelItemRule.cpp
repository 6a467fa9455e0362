/*
 * Follows the time within a step and raises an event when another action comes into force.
 * playTo() searches all actions at every call, so time may also run backwards.
 */
#include "playback/PanelItemRule.h"

#include "core/Assign.h"
#include "model/TamoModel.h"
#include "playback/PreviewEvent.h"

namespace tamo {

PanelItemRule::PanelItemRule(const TamoModel& model, EventBus& bus)
    : m_model(model)
    , m_bus(bus)
{
}

void PanelItemRule::setStep(const StepVO* step)
{
    m_step = step;
    rewind();
}

void PanelItemRule::playTo(int time)
{
    if (!m_step)
        return;
    const OperatorVO* latest = nullptr;
    for (const OperatorVO* action : m_step->operators()) {
        // The list need not be sorted. With starts at 0, 2000 and 2000, time 2500 picks the third,
        // because an equal start replaces the earlier find.
        if (action->startTime() <= time && (!latest || action->startTime() >= latest->startTime()))
            latest = action;
    }
    // Having none in force is stored too, so an action is announced again when time returns to it.
    if (assign(m_actionInForce, latest) && latest)
        announce(*latest);
}

void PanelItemRule::announce(const OperatorVO& action)
{
    const auto show = [this](const auto* element) {
        if (element)
            m_bus.raise(PreviewEvent::SHOW_PANEL_ITEM, {.element = element});
    };

    if (dynamic_cast<const OperatorLinkVO*>(&action) || dynamic_cast<const OperatorAttachmentVO*>(&action))
        show(&action);
    else if (const auto* skip = dynamic_cast<const OperatorSkipVO*>(&action))
        show(m_model.getElementById<StepVO>(skip->targetId()));
    else if (const auto* opener = dynamic_cast<const OperatorZoneVO*>(&action);
             opener && !opener->showOnMediaPane())
        show(m_model.getElementById<CommonZoneVO>(opener->zoneId()));
}

} // namespace tamo
