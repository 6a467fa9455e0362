#pragma once

#include "backend/VideoCache.h"
#include "platform/device/ClickGate.h"
#include "playback/video/PreviewVideoObject.h"
#include "playback/video/VideoContext.h"
#include "support/playback/PlaybackRig.h"

namespace tamo {

/// Gives the steps of a playback rig their videos, with scripted or real players.
struct VideoRig {
    VideoRig(PlaybackRig& rig, VideoPlayerMaker& playerMaker);

    /// Puts a media item's video into the cache, as its step's loader does: "7.mp4" unless another is given.
    void addVideo(int mediaId, const QUrl& url = {});
    /// Throws where the stage holds no such video.
    PreviewVideoObject& object(int mediaId) const;
    TamoVideoDisplay& display(int mediaId) const { return *object(mediaId).tamoVideo(); }

    PlaybackPM& playback;
    ClickGate clickGate;
    VideoCache cache;
    VideoContext context;
};

} // namespace tamo
