/*
 * Turns presses, drags and hovering over a video into calls on its player, and passes the player's
 * reports on as change signals for the skin. A press on the controls is first judged by the click
 * gate, and m_doesPressCount keeps the verdict for the action or drag that follows. Hovering shows
 * the controls on devices without touch, and pressPicture() does so on those with it, in both
 * cases only once the step has reached its end.
 */
#include "playback/video/VideoControls.h"

#include "core/Assign.h"
#include "core/DateText.h"
#include "platform/device/ClickGate.h"
#include "platform/device/Device.h"
#include "platform/video/VideoPlayer.h"
#include "playback/PlaybackPM.h"
#include "playback/PreviewEvent.h"
#include "playback/video/VideoContext.h"

namespace tamo {

VideoControls::VideoControls(VideoPlayer& player, const VideoContext& context)
    : m_player(player)
    , m_context(context)
    , m_hideTimer(context.scheduler, HIDE_DELAY, [this] { setVisible(false); })
    // A pointer that rests on the video while the step plays out sees the controls come at its end.
    , m_onPlayingComplete(context.bus.subscribe(PreviewEvent::PLAYING_COMPLETE, [this] {
        if (m_isHovered)
            setVisible(true);
    }))
{
    connect(&player, &VideoPlayer::stateChanged, this, &VideoControls::playingChanged);
    connect(&player, &VideoPlayer::positionChanged, this, &VideoControls::positionChanged);
    connect(&player, &VideoPlayer::loadProgressed, this, &VideoControls::loadedFractionChanged);
    connect(&player, &VideoPlayer::volumeChanged, this, &VideoControls::volumeChanged);
}

bool VideoControls::isPlaying() const
{
    return m_player.isRunning();
}

double VideoControls::playedFraction() const
{
    const std::chrono::duration<double> duration = m_player.duration();
    // Before the duration is known it may be zero, which would make the division meaningless.
    return duration.count() > 0 ? m_player.position() / duration : 0;
}

double VideoControls::loadedFraction() const
{
    return m_player.loadedFraction();
}

QString VideoControls::currentTimeText() const
{
    return toClockText(m_player.position());
}

QString VideoControls::durationText() const
{
    return toClockText(m_player.duration());
}

double VideoControls::volume() const
{
    return m_player.volume();
}

void VideoControls::hide()
{
    if (!m_draggingThumb)
        setVisible(false);
}

void VideoControls::pressPicture()
{
    if (!m_context.device.hasTouch() || !m_context.clickGate.IsValidClick())
        return;
    if (!m_context.playbackModel.hasReachedEndOfStep())
        return;
    setVisible(!m_isVisible);
    // The timer need not be stopped on hiding: if it fires then, it changes nothing, and the next
    // showing restarts it.
    if (m_isVisible)
        m_hideTimer.restart();
}

void VideoControls::pressControls()
{
    m_doesPressCount = m_context.clickGate.IsValidClick();
}

void VideoControls::setHovered(bool isHovered)
{
    if (m_context.device.hasTouch())
        return;
    m_isHovered = isHovered;
    const bool isAtEndOfStep = m_context.playbackModel.hasReachedEndOfStep();
    // Coming back within the delay keeps the controls, since the pending hide is dropped first.
    m_hideTimer.stop();
    if (isHovered)
        setVisible(isAtEndOfStep);
    else if (isAtEndOfStep)
        m_hideTimer.start();
}

void VideoControls::togglePlaying()
{
    if (!m_doesPressCount)
        return;
    if (m_player.isRunning())
        return m_player.pause();
    // Has to precede the start: TamoVideoDisplay gives up priming on it, and would otherwise stop
    // a video that may not play yet at its first progress report.
    emit playRequested();
    if (m_player.isAtEnd())
        m_player.seek(Milliseconds::zero());
    m_player.play();
}

void VideoControls::toggleFullScreen()
{
    if (!m_doesPressCount)
        return;
    m_isFullScreen = !m_isFullScreen;
    emit fullScreenChanged();
}

void VideoControls::pressScrubBar(double fraction, bool isOnThumb)
{
    pressControls();
    if (!m_doesPressCount)
        return;
    // Must be set before dragThumbTo(), which ignores positions while nothing is held. The press
    // itself thus already moves the video.
    setScrubbing(true);
    // Elsewhere the pointer's coming and going keeps the controls, so only a finger holds the thumb.
    setDraggingThumb(isOnThumb && m_context.device.hasTouch());
    dragThumbTo(fraction);
}

void VideoControls::dragThumbTo(double fraction)
{
    // A drag may leave the track, so the fraction is bounded: in a 60-second video 0.25 seeks to
    // 15000 and 1.2 to 60000.
    if (m_isScrubbing)
        m_player.seek(std::chrono::round<Milliseconds>(m_player.duration() * qBound(0.0, fraction, 1.0)));
}

void VideoControls::releaseThumb()
{
    setScrubbing(false);
    setDraggingThumb(false);
}

void VideoControls::pressVolumeBar(double volume)
{
    pressControls();
    dragVolumeTo(volume);
}

void VideoControls::dragVolumeTo(double volume)
{
    // A press that the gate refused also leaves the drags after it without effect, until another
    // press is accepted.
    if (m_doesPressCount)
        m_player.setVolume(volume);
}

void VideoControls::setVisible(bool isVisible)
{
    if (assign(m_isVisible, isVisible))
        emit visibleChanged();
}

void VideoControls::setScrubbing(bool isScrubbing)
{
    if (assign(m_isScrubbing, isScrubbing))
        emit scrubbingChanged();
}

void VideoControls::setDraggingThumb(bool isDragging)
{
    if (assign(m_draggingThumb, isDragging))
        emit draggingThumbChanged();
}

} // namespace tamo
