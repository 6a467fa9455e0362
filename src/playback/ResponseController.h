/*
 * Declares a controller that is driven only by events: its constructor subscribes the private
 * handlers, and nothing else is public.
 */
#pragma once

#include "playback/ResponsePMEvent.h"

class QRandomGenerator;

namespace tamo {

class ContentZoneVO;
class PlaybackPM;
class StepVO;
class TamoModel;

/// Turns clicks on responses, tiles and crumbs into changes of step.
class ResponseController {
public:
    ResponseController(EventBus& bus, const TamoModel& model, PlaybackPM& playback, QRandomGenerator& random);

private:
    void onGoonItemClick(const ResponsePMEvent::Response& response);
    void onGoonRandomClick(const ResponsePMEvent::Response& response);
    void onMoreItemClick(const ResponsePMEvent::Response& response);
    void onBcItem(const ResponsePMEvent::Response& response);

    StepVO* firstStepOf(const ContentZoneVO& content) const;
    StepVO* passingOverEmpty(StepVO& firstStepOfChoice) const;

    // These four are borrowed references, so what they refer to must outlive the controller.
    EventBus& m_bus;
    const TamoModel& m_model;
    PlaybackPM& m_playback;
    QRandomGenerator& m_random;
    // Declared last, so it is the first member to be destroyed.
    Subscriptions m_subscriptions;
};

} // namespace tamo
