#pragma once

namespace tamo {

class ClickGate;
class Device;
class EventBus;
class PlaybackPM;
class Scheduler;
class VideoCache;
class VideoPlayerMaker;

/// What all video displays of one running player share.
struct VideoContext {
    EventBus& bus;
    Scheduler& scheduler;
    const Device& device;
    ClickGate& clickGate;
    const PlaybackPM& playbackModel;
    VideoCache& videoCache;
    VideoPlayerMaker& playerMaker;
    /// Some display has reported buffering, and none has got going or failed since.
    bool isVideoBuffering = false;
};

} // namespace tamo
