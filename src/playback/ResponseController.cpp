/*
 * Listens on the event bus for navigation clicks, resolves the element each one carries to a step
 * and hands that step to the playback. The element's runtime type picks the route: a step is used
 * directly, a content zone leads to its first step, and a choose zone has one of its children
 * drawn. An element of a type that a handler does not expect is ignored.
 */
#include "playback/ResponseController.h"

#include "model/TamoModel.h"
#include "playback/PlaybackPM.h"

#include <QRandomGenerator>

namespace tamo {

using ResponsePMEvent::Response;

ResponseController::ResponseController(EventBus& bus, const TamoModel& model, PlaybackPM& playback,
                                       QRandomGenerator& random)
    : m_bus(bus)
    , m_model(model)
    , m_playback(playback)
    , m_random(random)
{
    using namespace ResponsePMEvent;
    m_subscriptions += bus.subscribe(GOON_ITEM_CLICK, this, &ResponseController::onGoonItemClick);
    m_subscriptions += bus.subscribe(GOON_RANDOM_CLICK, this, &ResponseController::onGoonRandomClick);
    m_subscriptions += bus.subscribe(MORE_ITEM_CLICK, this, &ResponseController::onMoreItemClick);
    m_subscriptions += bus.subscribe(BC_ITEM, this, &ResponseController::onBcItem);
}

void ResponseController::onGoonItemClick(const Response& response)
{
    if (auto* step = dynamic_cast<StepVO*>(response.element)) {
        // RETURN_TO and CONTINUE open the step at its end; the other kinds, such as SKIP_TO, open
        // it at its start.
        const bool wasSeen = response.typeButton == ButtonEventType::RETURN_TO
                             || response.typeButton == ButtonEventType::CONTINUE;
        m_playback.setDataByStep(step, wasSeen ? Arrival::AtEnd : Arrival::AtStart);
    } else if (const auto* content = dynamic_cast<const ContentZoneVO*>(response.element)) {
        StepVO* first = firstStepOf(*content);
        // Only a choice of a choose zone has its empty opening step passed over; elsewhere the
        // first step is used as it is.
        if (!content->chooseZone())
            m_playback.setDataByStep(first);
        else if (first)
            m_playback.setDataByStep(passingOverEmpty(*first));
    }
}

void ResponseController::onGoonRandomClick(const Response& response)
{
    const auto* zone = dynamic_cast<const ChooseZoneVO*>(response.element);
    // Without children there is nothing to draw: even index 0 would lie outside the list.
    if (!zone || zone->children().empty())
        return;

    // Every choice of the zone may come out, also those that its response does not stand for.
    const auto& choices = zone->children();
    // The bound is exclusive, so three choices give index 0, 1 or 2.
    auto* content =
        dynamic_cast<ContentZoneVO*>(choices[m_random.bounded(static_cast<quint32>(choices.size()))]);
    StepVO* first = content ? firstStepOf(*content) : nullptr;
    StepVO* target = first ? passingOverEmpty(*first) : nullptr;
    if (!target)
        return;

    // The target is settled by now, so a draw that leads nowhere announces nothing. The event must
    // come before the change of step, because its listeners may still need the step being left.
    m_bus.raise(ResponsePMEvent::GOON_RANDOM_SELECTED, {.element = content});
    m_playback.setDataByStep(target);
}

void ResponseController::onMoreItemClick(const Response& response)
{
    if (const auto* content = dynamic_cast<const ContentZoneVO*>(response.element))
        m_playback.setDataByStep(firstStepOf(*content));
}

void ResponseController::onBcItem(const Response& response)
{
    if (auto* step = dynamic_cast<StepVO*>(response.element))
        m_playback.setDataByStep(step, Arrival::AtEnd);
}

StepVO* ResponseController::firstStepOf(const ContentZoneVO& content) const
{
    return m_model.getElementById<StepVO>(content.firstStepId());
}

/// A choice that has nothing to say begins with an empty step, which only leads on.
StepVO* ResponseController::passingOverEmpty(StepVO& firstStepOfChoice) const
{
    // Looks ahead by one step only; a following step that is empty too is still returned.
    if (!firstStepOfChoice.children().empty())
        return &firstStepOfChoice;
    return m_model.getElementById<StepVO>(firstStepOfChoice.nextStepId());
}

} // namespace tamo
