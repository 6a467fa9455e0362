#pragma once

#include "backend/BackendCommandResultEvent.h"
#include "core/EventBus.h"
#include "playback/FormViewEvent.h"
#include "playback/LinkClickedEvent.h"
#include "playback/PreviewPMEvent.h"
#include "playback/ResponsePMEvent.h"
#include "progress/ProgressStatuses.h"

namespace tamo {

class AnalyticsClient;
class CommonStructureElement;
class ContentZoneVO;
class HostPage;
class IBackendConnectionDelegate;
class PlaybackPM;
class TamoModel;

/// Records where the user goes in a guide: it chooses the step to begin with, moves through the history, and
/// turns responses into history entries, statuses and answers. It also relays the preloading of a step
/// between the playback model and the backend.
class ProgressController {
public:
    ProgressController(EventBus& bus, TamoModel& model, PlaybackPM& playback,
                       IBackendConnectionDelegate& backend, AnalyticsClient& analytics,
                       const HostPage& hostPage);

private:
    void onOpenProject();
    void onStructureParsed();
    void onGoonItemClick(const ResponsePMEvent::Response& response);
    void onGoonRandomClick(const ResponsePMEvent::Response& response);
    void onMoreItemClick(const ResponsePMEvent::Response& response);
    void onChangedStep();
    void onForwardStep() { moveInHistory(1); }
    void onBackwardStep() { moveInHistory(-1); }
    void onSaveField(const FormViewEvent::Field& field);
    void onLinkClicked(const LinkClickedEvent::Link& link);
    void onPreloadStepMedia(const PreviewPMEvent::Step& request);
    void onPreloadStepMediaResult(const BackendCommandResultEvent::Reply& reply);
    void onCompleteTamoObject(const BackendCommandResultEvent::Reply& reply);

    void recordFormChooseAnswer(const ContentZoneVO& content);
    void completeStepBeingLeft();
    void addProgressStep(const CommonStructureElement* target);
    const StepVO* enterContent(const ContentZoneVO& content);
    void moveInHistory(int delta);

    TamoModel& m_model;
    PlaybackPM& m_playback;
    IBackendConnectionDelegate& m_backend;
    AnalyticsClient& m_analytics;
    const HostPage& m_hostPage;
    ProgressStatuses m_statuses;
    Subscriptions m_subscriptions;
};

} // namespace tamo
