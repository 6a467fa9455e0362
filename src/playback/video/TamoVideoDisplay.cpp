/*
 * Drives one player for a video of the step and keeps the bus informed of how it fares. Requests
 * pass through play(), pause() and seek(), and the player's reports come back through the handlers
 * connected in the constructor. A start counts as pending until onProgress() sees the position
 * move, which is also what ends a wait successfully; abandonWait() ends it otherwise. The
 * buffering flag in the context is shared with the other displays, so one display's stall affects
 * how another one starts.
 */
#include "playback/video/TamoVideoDisplay.h"

#include "backend/ItemLoadEvent.h"
#include "backend/VideoCache.h"
#include "model/content/MediaObjectVO.h"
#include "platform/device/Device.h"
#include "playback/PlaybackPM.h"
#include "playback/PreviewEvent.h"
#include "playback/video/VideoContext.h"

#include <algorithm>
#include <utility>

namespace tamo {

namespace {

using State = VideoPlayer::State;

constexpr Milliseconds VIDEO_BUFFER_TIME{2000};
constexpr int PERCENT_OF_REMAINING_TIME_TO_BUFFER = 70;
constexpr Milliseconds MIN_PLAY_PROGRESS_TIME{100};
static_assert(VideoPlayer::PROGRESS_INTERVAL >= MIN_PLAY_PROGRESS_TIME, "No video would be seen to move");

constexpr Milliseconds SEEK_TOLERANCE{250};
constexpr Milliseconds MOBILE_SEEK_TOLERANCE{1000};
constexpr Milliseconds MOBILE_SKIP_ADJUSTMENT{1500};
/// A little more than a video gains while it is seen to move and the clock starts.
constexpr Milliseconds MAX_DRIFT{330};
constexpr Milliseconds MAX_SEEK_MARGIN{5000};

} // namespace

TamoVideoDisplay::TamoVideoDisplay(const MediaObjectVO& mediaObject, VideoContext& context)
    : m_mediaObject(mediaObject)
    , m_context(context)
    , m_video(context.playerMaker.makePlayer())
    , m_controls(*m_video, context)
    , m_canPlay(!wasVideoDelayedUntilEnd())
{
    m_video->setBufferTime(VIDEO_BUFFER_TIME);
    // Silent until onProgress() turns the sound on, so that a priming run is not heard.
    m_video->setMuted(true);
    connect(m_video.get(), &VideoPlayer::stateChanged, this, &TamoVideoDisplay::onStateChanged);
    connect(m_video.get(), &VideoPlayer::progressed, this, &TamoVideoDisplay::onProgress);
    connect(m_video.get(), &VideoPlayer::loadProgressed, this, &TamoVideoDisplay::onLoadProgress);
    connect(m_video.get(), &VideoPlayer::completed, this, [this] { raise(TamoVideoEvent::VIDEO_COMPLETE); });
    connect(m_video.get(), &VideoPlayer::frameChanged, this, &TamoVideoDisplay::frameChanged);
    connect(&m_controls, &VideoControls::playRequested, this, &TamoVideoDisplay::forgoPriming);
}

void TamoVideoDisplay::useLoadingItem(const URLStreamLoadingItem& item)
{
    m_videoId = item.mediaObjectId;
    m_video->setSource(item.url);
    emit m_context.videoCache.onStageVideoBufferingStarted();
}

void TamoVideoDisplay::addToScreen()
{
    m_isOnScreen = true;
    m_endOfStep =
        m_context.bus.subscribe(PreviewEvent::PLAYING_COMPLETE, this, &TamoVideoDisplay::onPlayingComplete);
    raise(TamoVideoEvent::VIDEO_ON_SCREEN);
    // The playback model is still in the middle of its change of step.
    m_announcement = m_context.scheduler.defer([this] { announceNewVideo(); });
}

void TamoVideoDisplay::removeFromScreen()
{
    m_isOnScreen = false;
    m_endOfStep.cancel();
    m_announcement.cancel();
    raise(TamoVideoEvent::VIDEO_OFF_SCREEN);
    m_video->pause();
    // Cancelled after the pause: if the pause is reported at once, onPaused() may schedule a
    // priming start for this display, which is already off the screen.
    m_priming.cancel();
}

void TamoVideoDisplay::play()
{
    const PlaybackPM& playback = m_context.playbackModel;
    // While a start is pending, further calls are ignored, but only until the clock reaches the
    // full time of the step.
    const bool isStarting = m_waitingForPlaybackToStart && playback.currentTime() < playback.fullTime();
    if (m_playing || !m_canPlay || isStarting || hasFailed())
        return;
    m_video->play();
    // A player that stands at its end does not start, so no report would end the wait.
    m_waitingForPlaybackToStart = m_video->state() != State::Paused;
    // The flag may stem from another display. onBuffering() then opens a wait for this video as
    // well, provided its player is running.
    if (m_context.isVideoBuffering || m_video->state() == State::Buffering)
        onBuffering();
}

void TamoVideoDisplay::pause()
{
    // Pausing during a start or a stall would lead to onPaused(), which clears the pending start
    // and abandons the wait.
    if (m_video->isRunning() && !m_waitingForPlaybackToStart && !m_pausedForBuffering)
        m_video->pause();
}

void TamoVideoDisplay::seek(int time)
{
    const bool hasTouch = m_context.device.hasTouch();
    const Milliseconds target(time);
    const bool isPastEnd = m_video->isAtEnd() && target >= m_video->duration();
    // Without touch, a target of 10200 from a position of 10000 is only 200 away and changes
    // nothing.
    if (time < 0 || isPastEnd || distanceTo(time) < (hasTouch ? MOBILE_SEEK_TOLERANCE : SEEK_TOLERANCE))
        return;
    // With touch, a target of 10000 lands at 8500, while targets up to 1500 are used as they are.
    m_video->seek(hasTouch && target > MOBILE_SKIP_ADJUSTMENT ? target - MOBILE_SKIP_ADJUSTMENT : target);
}

void TamoVideoDisplay::correctDrift(int time)
{
    // A touch seek may itself land 1500 early, so the limit there is 1500 + 1000 = 2500. With a
    // smaller one, the check that follows each start could seek again and again.
    if (distanceTo(time)
        > (m_context.device.hasTouch() ? MOBILE_SKIP_ADJUSTMENT + MOBILE_SEEK_TOLERANCE : MAX_DRIFT))
        seek(time);
}

void TamoVideoDisplay::restartOrPlay()
{
    // These resets clear the way for play(): it refuses while m_playing is set or m_canPlay is
    // not, and the shared flag would make it open a wait.
    m_playing = false;
    m_canPlay = true;
    forgoPriming();
    m_context.isVideoBuffering = false;
    if (m_video->isAtEnd())
        m_video->seek(Milliseconds::zero());
    play();
}

bool TamoVideoDisplay::shouldBePlaying() const
{
    // A video that ends before its step stays at its end; without this check the next tick would
    // start it again.
    return isActive() && (!m_video->isAtEnd() || m_context.playbackModel.hasReachedEndOfStep());
}

bool TamoVideoDisplay::holdsUpClock() const
{
    return m_isAwaited && mayPlayNow() && !m_context.playbackModel.hasReachedEndOfStep();
}

bool TamoVideoDisplay::wasVideoDelayedUntilEnd() const
{
    return m_mediaObject.isPaused() || m_mediaObject.playsAtEnd();
}

bool TamoVideoDisplay::willVideoPlayAtEnd() const
{
    return m_mediaObject.playsAtEnd();
}

int TamoVideoDisplay::maxSeekTime() const
{
    // With half of a 60-second video loaded, 30000 - 5000 gives 25000. With 4000 loaded the result
    // would be negative and becomes 0, and a fully loaded video needs no margin.
    const auto loaded = std::chrono::floor<Milliseconds>(m_video->duration() * m_video->loadedFraction());
    const Milliseconds margin = m_video->isFullyLoaded() ? Milliseconds::zero() : MAX_SEEK_MARGIN;
    return std::max(static_cast<int>((loaded - margin).count()), 0);
}

void TamoVideoDisplay::onStateChanged(State state)
{
    switch (state) {
    case State::Ready:
        // Listeners run before the flag falls, so a play() made from here still sees buffering
        // that another display has reported.
        emit videoReady();
        m_context.isVideoBuffering = false;
        break;
    case State::Buffering:
        return onBuffering();
    case State::Playing:
        return onPlaying();
    case State::Paused:
        return onPaused();
    case State::PlaybackError:
        return onError();
    case State::Uninitialized:
    case State::Loading:
        break;
    }
}

void TamoVideoDisplay::onBuffering()
{
    // Movement has to be measured afresh after a stall, from two new reports.
    m_lastPlayTime.reset();
    m_context.isVideoBuffering = true;
    if (!m_video->isRunning() || m_video->isAtEnd() || !m_canPlay)
        return;

    const Milliseconds remaining = m_video->duration() - m_video->position();
    m_pausedForBuffering = true;
    // With 10000 left the buffer time is capped at 4000; with 4000 left it is 2800, since near the
    // end there is less data to wait for.
    m_video->setBufferTime(
        std::min(2 * VIDEO_BUFFER_TIME, remaining * PERCENT_OF_REMAINING_TIME_TO_BUFFER / 100));
    beginWait();
    m_playing = false;
}

// The playing state alone does not end a wait: m_isAwaited stays set until onProgress() sees
// movement.
void TamoVideoDisplay::onPlaying()
{
    m_context.isVideoBuffering = false;
    m_pausedForBuffering = false;
    if (m_video->bufferLength() >= m_video->bufferTime())
        raise(TamoVideoEvent::VIDEO_BUFFERING_STOPPED);
}

void TamoVideoDisplay::onPaused()
{
    // Starts the priming run of a video that may not play yet. The first progress report on the
    // screen sets the flag tested here before it pauses the player, so that pause does not start
    // another run.
    if (!m_receivedFirstPlayNotification && (wasVideoDelayedUntilEnd() || !isActive()))
        m_priming = m_context.scheduler.defer([this] { m_video->play(); });
    standStill();
    raise(TamoVideoEvent::VIDEO_PAUSED);
    abandonWait();
}

void TamoVideoDisplay::onError()
{
    m_context.isVideoBuffering = false;
    standStill();
    abandonWait();
    // Raised last, so that its listeners find the wait already ended and the display at rest.
    m_context.bus.raise(ItemLoadEvent::ITEM_LOAD_ERROR,
                        {.errorID = 0, .errorText = QStringLiteral("Error Loading Video")});
}

void TamoVideoDisplay::onProgress(Milliseconds position)
{
    if (m_video->isAtEnd() || !m_isOnScreen)
        return;
    const bool isPriming = !std::exchange(m_receivedFirstPlayNotification, true) && !mayPlayNow();
    // The pause comes before the sound is turned on, so the priming run ends silently.
    if (isPriming)
        m_video->pause();
    m_video->setMuted(false);
    if (isPriming)
        return;

    const auto lastPlayTime = std::exchange(m_lastPlayTime, position);
    // Two reports more than 100 apart are needed: 1000 and then 1150 count as movement, 1000 and
    // then 1100 do not. The first report after a reset only sets the starting point.
    if (m_playing || !lastPlayTime || position - *lastPlayTime <= MIN_PLAY_PROGRESS_TIME)
        return;
    // The flags are settled before anyone is told, so listeners that ask playing() or
    // holdsUpClock() get the new answer.
    m_playing = true;
    m_waitingForPlaybackToStart = false;
    m_pausedForBuffering = false;
    m_isAwaited = false;
    raise(TamoVideoEvent::VIDEO_PLAYING);
    emit playbackStarted();
}

void TamoVideoDisplay::onLoadProgress()
{
    const std::chrono::duration<double> bufferTime = m_video->bufferTime();
    // 500 buffered of 2000 gives 25. A buffer time of zero takes the other branch, so nothing is
    // divided by zero.
    const double percent =
        m_video->bufferLength() < bufferTime ? m_video->bufferLength() / bufferTime * 100 : 100;
    m_context.bus.raise(TamoVideoEvent::VIDEO_BUFFERING_PROGRESS, {this, percent});
    if (m_video->isFullyLoaded())
        emit m_context.videoCache.onStageVideoBufferingComplete();
}

void TamoVideoDisplay::onPlayingComplete()
{
    if (m_context.playbackModel.goingToEndOfStep()) {
        // Goes to the player directly, because pause() would ignore a video that is starting or
        // buffering.
        m_video->pause();
    } else if (willVideoPlayAtEnd()) {
        forgoPriming();
        m_video->seek(Milliseconds::zero());
        // play() would refuse here as long as m_canPlay is false, which it is for a held video
        // until restartOrPlay().
        m_video->play();
    }
}

void TamoVideoDisplay::announceNewVideo()
{
    if (wasVideoDelayedUntilEnd() || m_playing)
        return;
    beginWait();
    // A player that neither loads nor runs, such as one without a source, will not end the wait by
    // itself, so it is abandoned at once.
    if (m_video->state() != State::Loading && !m_video->isRunning())
        abandonWait();
}

bool TamoVideoDisplay::isActive() const
{
    return m_isOnScreen && m_context.playbackModel.isVideoCurrentlyActive(m_videoId);
}

bool TamoVideoDisplay::mayPlayNow() const
{
    return m_canPlay && isActive() && !m_context.playbackModel.goingToEndOfStep();
}

Milliseconds TamoVideoDisplay::distanceTo(int time) const
{
    return std::chrono::abs(Milliseconds(time) - m_video->position());
}

void TamoVideoDisplay::standStill()
{
    m_playing = false;
    m_waitingForPlaybackToStart = false;
    m_pausedForBuffering = false;
    m_lastPlayTime.reset();
}

void TamoVideoDisplay::beginWait()
{
    // Set before the notice goes out, because holdsUpClock() depends on it.
    m_isAwaited = true;
    raise(TamoVideoEvent::VIDEO_BUFFERING);
}

void TamoVideoDisplay::abandonWait()
{
    // The exchange lets one wait be abandoned only once, and sends nothing if onProgress() has
    // already ended it.
    if (std::exchange(m_isAwaited, false))
        raise(TamoVideoEvent::VIDEO_BUFFERING_ABANDONED);
}

void TamoVideoDisplay::raise(const Notice<TamoVideoEvent::Video>& notice)
{
    m_context.bus.raise(notice, {this});
}

} // namespace tamo
