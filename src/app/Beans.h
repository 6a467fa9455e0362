#pragma once

#include "app/Platform.h"
#include "backend/BackendConnection.h"
#include "backend/BackendConnectionDelegate.h"
#include "backend/MediaLibrary.h"
#include "backend/VideoCache.h"
#include "core/EventBus.h"
#include "model/TamoModel.h"
#include "platform/device/ClickGate.h"
#include "platform/downloads/DownloadManager.h"
#include "playback/InterstitialRule.h"
#include "playback/PlaybackController.h"
#include "playback/PlaybackPM.h"
#include "playback/ResponseController.h"
#include "playback/objects/PreviewObjectFactory.h"
#include "playback/video/VideoContext.h"
#include "progress/ProgressController.h"
#include "progress/Submissions.h"
#include "progress/analytics/AnalyticsClient.h"
#include "progress/mail/EmailController.h"
#include "progress/saving/SaveRestoreController.h"
#include "views/dialogs/PopupsController.h"
#include "views/dialogs/SendDataPopup.h"
#include "views/window/PlayerWindowController.h"

namespace tamo {

class EmbeddedImages;

/// The object container: one of each of the player's services and controllers, built in the order in which
/// they stand here. That is also the order in which their handlers hear a notice on the bus.
struct Beans {
    Beans(const Platform& platform, EmbeddedImages& images);

    const Platform& platform;
    EmbeddedImages& images;

    EventBus bus;
    ClickGate clickGate;
    TamoModel model;

    DownloadManager downloads;
    VideoCache videoCache;
    MediaLibrary library;
    BackendConnection backendConnection;
    BackendConnectionDelegate backend;

    AnalyticsClient analytics;
    EmailController email;
    Submissions submissions;
    PopupsController popups;
    SendContext sendContext;

    PreviewObjectFactory objectFactory;
    PlaybackPM playback;
    VideoContext videoContext;
    PlaybackController playbackController;
    PlayerWindowController playerWindowController;
    ProgressController progressController;
    ResponseController responseController;
    SaveRestoreController saveRestore;
    InterstitialRule interstitialRule;
};

} // namespace tamo
