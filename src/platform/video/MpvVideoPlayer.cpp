/*
 * Plays a source by handing it to a pool thread and talking with that thread through a shared
 * channel. Wishes go out whole: the settings of the base class and the latest seek. Each status
 * comes back through takeStatus(), which feeds the report methods of VideoPlayer. A source that is
 * not a local file is downloaded here, and its chunks go into the buffer from which the worker
 * reads. A failure, the shutdown and the destructor all end in dismissWorker().
 */
#include "platform/video/MpvVideoPlayer.h"

#include "platform/http/HttpClient.h"
#include "platform/video/DownloadBuffer.h"
#include "platform/video/MpvWorker.h"

#include <QLoggingCategory>
#include <QThreadPool>

#include <utility>

namespace tamo {

namespace {

Q_LOGGING_CATEGORY(lcVideo, "tamo.video", QtInfoMsg)

/// mpv does not tell when a seek waits for bytes. One that takes longer than this is taken to do so.
constexpr Milliseconds SEEK_PATIENCE{150};

} // namespace

MpvVideoPlayer::MpvVideoPlayer(Scheduler& scheduler, HttpClient& http, QThreadPool& workers,
                               std::stop_token shutdown)
    : m_http(http)
    , m_workers(workers)
    , m_download(std::make_shared<DownloadBuffer>())
    , m_channel(std::make_shared<MpvChannel>(
          [this] { QMetaObject::invokeMethod(this, &MpvVideoPlayer::takeStatus, Qt::QueuedConnection); }))
    , m_seekPatience(scheduler, SEEK_PATIENCE, [this] { updateStarved(); })
    , m_onShutdown(std::move(shutdown), [this] { dismissWorker(); })
{
}

MpvVideoPlayer::~MpvVideoPlayer()
{
    dismissWorker();
}

void MpvVideoPlayer::open()
{
    if (!source().isLocalFile())
        startDownload();
    // The task holds copies and shared pointers but not the player, so the source, buffer and
    // channel stay valid for a worker that outlasts it.
    m_workers.start([source = source(), download = m_download, channel = m_channel] {
        runMpv(source, *download, *channel);
    });
}

void MpvVideoPlayer::startSeek(Milliseconds target)
{
    // The number tells seeks apart. After seeks 1 and 2 in quick succession, a status that carries
    // 1 still counts as seeking, so its position is not reported.
    ++m_wishes.seekNumber;
    m_wishes.seekTarget = target;
    m_channel->sendWishes(m_wishes);
    m_seekPatience.start();
}

void MpvVideoPlayer::applySettings()
{
    m_wishes.isRunning = isRunning();
    m_wishes.isMuted = isMuted();
    m_wishes.volume = volume();
    m_wishes.bufferTime = bufferTime();
    m_wishes.shownSize = shownSize();
    m_channel->sendWishes(m_wishes);
}

void MpvVideoPlayer::startDownload()
{
    const auto onFinished = [this](const HttpResponse& response) {
        if (response.error)
            return fail(response.error->text);
        m_download->finish();
        reportLoadedFraction(1);
        updateStarved();
    };
    const auto onChunk = [this](const QByteArray& chunk, const HttpProgress& progress) {
        m_download->append(chunk, progress.bytesTotal);
        // With an unknown total the optional is empty and the comparison is false, so it is not
        // dereferenced. 300 of 1200 bytes give 0.25; the full count is left to onFinished.
        if (progress.bytesLoaded < progress.bytesTotal)
            reportLoadedFraction(static_cast<double>(progress.bytesLoaded)
                                 / static_cast<double>(*progress.bytesTotal));
    };
    m_request = m_http.send({.address = source()}, {.onFinished = onFinished, .onChunk = onChunk});
}

void MpvVideoPlayer::takeStatus()
{
    m_status = m_channel->takeStatus();
    // A status that was already queued can still arrive after a failure, and must not report
    // anything more.
    if (state() == State::PlaybackError)
        return;
    if (m_status.error)
        return fail(*m_status.error);
    // Only a duration above zero leads out of Loading, so without this the player would stay
    // there.
    if (m_status.isAtEnd && m_status.duration == Milliseconds::zero())
        return fail(QStringLiteral("there is nothing to play"));

    // The worker sends its last frame again with each status. The key stays the same for the same
    // image, which spares a needless frameChanged().
    if (m_status.frame.cacheKey() != frame().cacheKey())
        reportFrame(m_status.frame);
    if (source().isLocalFile())
        reportLoadedFraction(1);
    reportBufferLength(m_status.bufferLength);
    // This goes before the duration, whose first report chooses between Buffering and Playing by
    // the starved flag.
    updateStarved();
    reportDuration(m_status.duration);

    // Whoever heard of the above may have asked for a seek.
    if (isSeeking())
        return;
    if (m_status.isAtEnd)
        reportEnd();
    else
        reportPosition(m_status.position);
}

void MpvVideoPlayer::updateStarved()
{
    if (!isSeeking())
        m_seekPatience.stop();
    // A seek answered after 80 ms does not count as starved. One still open when the patience runs
    // out does, until its number comes back.
    const bool isSeekOverdue = isSeeking() && !m_seekPatience.isRunning();
    reportStarved(!isFullyLoaded() && (m_status.isPausedForCache || isSeekOverdue));
}

void MpvVideoPlayer::fail(const QString& reason)
{
    qCInfo(lcVideo) << "Cannot play" << source().toDisplayString() << ":" << reason;
    dismissWorker();
    reportError();
}

void MpvVideoPlayer::dismissWorker()
{
    m_request.cancel();
    m_channel->close();
    m_download->abort();
}

} // namespace tamo
