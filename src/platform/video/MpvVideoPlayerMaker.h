#pragma once

#include "platform/video/VideoPlayer.h"

#include <QThreadPool>

#include <memory>
#include <stop_token>

namespace tamo {

class HttpClient;

/// Makes the players of the running program. It starts nothing before the first of them has a source, and
/// its destructor ends their workers and waits for them. Make it after the application object.
class MpvVideoPlayerMaker final : public VideoPlayerMaker {
public:
    MpvVideoPlayerMaker(Scheduler& scheduler, HttpClient& http);
    ~MpvVideoPlayerMaker() override { m_shutdown.request_stop(); }

    std::unique_ptr<VideoPlayer> makePlayer() override;

private:
    Scheduler& m_scheduler;
    HttpClient& m_http;
    std::stop_source m_shutdown;
    QThreadPool m_workers;
};

} // namespace tamo
