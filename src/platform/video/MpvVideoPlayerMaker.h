#pragma once

#include "platform/video/VideoPlayer.h"

#include <QThreadPool>

#include <memory>

namespace tamo {

class HttpClient;

/// Makes the players of the running program. It starts nothing before the first of them has a source, and
/// its destructor waits until their workers have ended. Make it after the application object.
class MpvVideoPlayerMaker final : public VideoPlayerMaker {
public:
    MpvVideoPlayerMaker(Scheduler& scheduler, HttpClient& http);

    std::unique_ptr<VideoPlayer> makePlayer() override;

private:
    Scheduler& m_scheduler;
    HttpClient& m_http;
    QThreadPool m_workers;
};

} // namespace tamo
