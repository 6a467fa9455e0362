#pragma once

#include "core/Subscription.h"
#include "core/Timer.h"
#include "platform/video/MpvChannel.h"
#include "platform/video/VideoPlayer.h"

#include <functional>
#include <memory>
#include <stop_token>

class QThreadPool;

namespace tamo {

class DownloadBuffer;
class HttpClient;

/// The UI thread's end of a video that libmpv plays on a worker. It does the downloading itself, because
/// mpv's own neither counts the bytes nor tells a dropped connection from the end of the video.
class MpvVideoPlayer final : public VideoPlayer {
public:
    /// The token dismisses the worker early, for a pool that goes before the player does.
    MpvVideoPlayer(Scheduler& scheduler, HttpClient& http, QThreadPool& workers, std::stop_token shutdown);
    ~MpvVideoPlayer() override;

private:
    void open() override;
    void startSeek(Milliseconds target) override;
    void applySettings() override;

    void startDownload();
    void takeStatus();
    void updateStarved();
    bool isSeeking() const { return m_status.seekNumber != m_wishes.seekNumber; }
    void fail(const QString& reason);
    void dismissWorker();

    HttpClient& m_http;
    QThreadPool& m_workers;
    std::shared_ptr<DownloadBuffer> m_download;
    std::shared_ptr<MpvChannel> m_channel;
    MpvWishes m_wishes;
    MpvStatus m_status;
    Timer m_seekPatience;
    std::stop_callback<std::function<void()>> m_onShutdown;
    Subscription m_request;
};

} // namespace tamo
