/*
 * Holds the state of a player between its users and the subclass that decodes. Public calls store
 * a wish and pass it on through startSeek() and applySettings(); the report methods bring back
 * what the decoder found and emit the signals. Once the player is ready, updateState() derives
 * Paused, Buffering or Playing from two flags: whether playing is wanted and whether data is
 * lacking.
 */
#include "platform/video/VideoPlayer.h"

#include "core/Assign.h"

#include <algorithm>

namespace tamo {

void VideoPlayer::setSource(const QUrl& source)
{
    if (m_state != State::Uninitialized)
        return;
    m_source = source;
    // The state is still Uninitialized in here. An error reported from inside open() stands,
    // because setState() does not leave PlaybackError.
    open();
    setState(State::Loading);
}

void VideoPlayer::play()
{
    // Before the duration is known, position and duration are both zero and isAtEnd() is true, so
    // the duration has to be tested too.
    const bool hasEnded = m_duration > Milliseconds::zero() && isAtEnd();
    if (!hasEnded && assign(m_wantsToPlay, true))
        updateState();
}

void VideoPlayer::pause()
{
    if (assign(m_wantsToPlay, false))
        updateState();
}

void VideoPlayer::seek(Milliseconds target)
{
    if (m_duration == Milliseconds::zero() || m_state == State::PlaybackError)
        return;
    target = std::clamp(target, Milliseconds::zero(), m_duration);
    // Forgetting the last progress lets the first position reported after the seek count at once,
    // however close it lies.
    m_lastProgress.reset();
    // The subclass learns of the seek before listeners hear of the new position, so a seek that
    // one of them makes in response comes second and wins.
    startSeek(target);
    setPosition(target);
}

void VideoPlayer::setMuted(bool isMuted)
{
    if (assign(m_isMuted, isMuted))
        applySettings();
}

void VideoPlayer::setVolume(double volume)
{
    if (!assign(m_volume, std::clamp(volume, 0.0, 1.0)))
        return;
    applySettings();
    emit volumeChanged();
}

void VideoPlayer::setBufferTime(Milliseconds bufferTime)
{
    if (assign(m_bufferTime, bufferTime))
        applySettings();
}

void VideoPlayer::setShownSize(QSize shownSize)
{
    if (assign(m_shownSize, shownSize))
        applySettings();
}

void VideoPlayer::reportDuration(Milliseconds duration)
{
    if (duration <= Milliseconds::zero() || !assign(m_duration, duration))
        return;
    emit positionChanged();
    if (m_state != State::Loading)
        return;
    setState(State::Ready);
    setState(stateOnceReady());
}

void VideoPlayer::reportPosition(Milliseconds position)
{
    setPosition(std::clamp(position, Milliseconds::zero(), m_duration));
    if (m_state != State::Playing)
        return;
    // After a report at 1000 ms, 1100 is still too close and 1101 is reported. The distance is
    // absolute, so a step back counts as well.
    if (m_lastProgress && std::chrono::abs(m_position - *m_lastProgress) <= PROGRESS_INTERVAL)
        return;
    m_lastProgress = m_position;
    emit progressed(m_position);
}

void VideoPlayer::reportBufferLength(Milliseconds length)
{
    // The length is stored in every state, but announced only while the player waits for it.
    if (assign(m_bufferLength, length) && m_state == State::Buffering)
        emit loadProgressed();
}

void VideoPlayer::reportLoadedFraction(double fraction)
{
    if (assign(m_loadedFraction, fraction))
        emit loadProgressed();
}

void VideoPlayer::reportStarved(bool isStarved)
{
    if (assign(m_isStarved, isStarved))
        updateState();
}

void VideoPlayer::reportFrame(const QImage& frame)
{
    m_frame = frame;
    emit frameChanged();
}

void VideoPlayer::reportEnd()
{
    setPosition(m_duration);
    if (!isRunning())
        return;
    // This makes the state Paused, so when the end is reported again, the check above returns and
    // completed() is not repeated.
    pause();
    emit completed();
}

void VideoPlayer::reportError()
{
    setState(State::PlaybackError);
}

void VideoPlayer::setPosition(Milliseconds position)
{
    if (assign(m_position, position))
        emit positionChanged();
}

void VideoPlayer::setState(State state)
{
    if (m_state == State::PlaybackError || !assign(m_state, state))
        return;
    m_lastProgress.reset();
    // The subclass gets the new isRunning() before listeners hear of the state, since they may
    // change it again.
    applySettings();
    emit stateChanged(state);
}

void VideoPlayer::updateState()
{
    // What is asked for up to the ready report, and during it, takes effect after that report.
    if (isRunning() || m_state == State::Paused)
        setState(stateOnceReady());
}

VideoPlayer::State VideoPlayer::stateOnceReady() const
{
    if (!m_wantsToPlay)
        return State::Paused;
    return m_isStarved ? State::Buffering : State::Playing;
}

} // namespace tamo
