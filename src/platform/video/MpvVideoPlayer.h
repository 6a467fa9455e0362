#pragma once

#include "core/Subscription.h"
#include "core/Timer.h"
#include "platform/video/MpvChannel.h"
#include "platform/video/VideoPlayer.h"

#include <memory>

class QThreadPool;

namespace tamo {

class DownloadBuffer;
class HttpClient;

/// The UI thread's end of a video that libmpv plays on a worker. It does the downloading itself, because
/// mpv's own neither counts the bytes nor tells a dropped connection from the end of the video.
class MpvVideoPlayer final : public VideoPlayer {
public:
    MpvVideoPlayer(Scheduler& scheduler, HttpClient& http, QThreadPool& workers);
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

    HttpClient& m_http;
    QThreadPool& m_workers;
    std::shared_ptr<DownloadBuffer> m_download;
    std::shared_ptr<MpvChannel> m_channel;
    MpvWishes m_wishes;
    MpvStatus m_status;
    Timer m_seekPatience;
    Subscription m_request;
};

} // namespace tamo
