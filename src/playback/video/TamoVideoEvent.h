#pragma once

#include "core/EventBus.h"

namespace tamo {
class TamoVideoDisplay;
} // namespace tamo

/// What the video displays on the stage report. BufferingGuard turns these into pauses of the step clock.
namespace tamo::TamoVideoEvent {

struct Video {
    /// Never none. It is destroyed soon after its VIDEO_OFF_SCREEN.
    TamoVideoDisplay* videoObject = nullptr;
};

struct Progress {
    TamoVideoDisplay* videoObject = nullptr;
    /// How full the buffer is, from 0 to 100.
    double percentProgress = 0;
};

inline constexpr Notice<Video> VIDEO_ON_SCREEN{"videoOnScreen"};
inline constexpr Notice<Video> VIDEO_OFF_SCREEN{"videoOffScreen"};
/// The video is new or has run out of data. VIDEO_PLAYING or VIDEO_BUFFERING_ABANDONED ends the wait.
inline constexpr Notice<Video> VIDEO_BUFFERING{"videoBuffering"};
/// The video goes on with a full buffer.
inline constexpr Notice<Video> VIDEO_BUFFERING_STOPPED{"videoBufferingStopped"};
/// A video that reported buffering is not going to play: it has failed, ended or paused, or has no source.
inline constexpr Notice<Video> VIDEO_BUFFERING_ABANDONED{"videoBufferingAbandoned"};
/// The video has been seen to move.
inline constexpr Notice<Video> VIDEO_PLAYING{"videoPlaying"};
/// May still come after VIDEO_OFF_SCREEN.
inline constexpr Notice<Video> VIDEO_PAUSED{"videoPaused"};
inline constexpr Notice<Video> VIDEO_COMPLETE{"videoComplete"};
inline constexpr Notice<Progress> VIDEO_BUFFERING_PROGRESS{"videoBufferingProgress"};

} // namespace tamo::TamoVideoEvent
