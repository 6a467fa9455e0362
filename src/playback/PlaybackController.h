#pragma once

#include "backend/BackendContentLoaderEvent.h"
#include "core/EventBus.h"

namespace tamo {

class IBackendConnectionDelegate;
class PlaybackPM;
class TamoModel;

/// Runs autoplay, answers the play and pause button and words the progress of loading.
class PlaybackController {
public:
    PlaybackController(EventBus& bus, const TamoModel& model, PlaybackPM& playback,
                       IBackendConnectionDelegate& backend);

private:
    void onPlayingComplete();
    void onAutoNext();
    void onStopPlaying();
    void onContentLoaderProgress(const BackendContentLoaderEvent::Loading& loading);
    void onContentLoaderComplete();

    const TamoModel& m_model;
    PlaybackPM& m_playback;
    IBackendConnectionDelegate& m_backend;
    Subscriptions m_subscriptions;
};

} // namespace tamo
