/*
 * Decides when a buffering mark or a play button lies over the video on the stage, and mirrors the
 * state of that video's controls. Playback, video and speech bubble events start or stop two
 * timers, and a mark or button appears only when its timer runs out, so that short waits and
 * pauses show nothing. Everything turns on m_activeVideo, which is null while no video is on
 * screen. isVideoDue() includes that null test, so code behind it may use the pointer.
 */
#include "views/stage/VideoOverlay.h"

#include "core/Assign.h"
#include "model/structure/InstructionVO.h"
#include "platform/device/Device.h"
#include "playback/BreadCrumbEvent.h"
#include "playback/PlaybackPM.h"
#include "playback/PreviewPMEvent.h"
#include "playback/video/TamoVideoDisplay.h"
#include "views/stage/SpeechBubble.h"

#include <utility>

namespace tamo {

VideoOverlay::VideoOverlay(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback,
                           const SpeechBubble& speechBubble, const Device& device)
    : m_playback(playback)
    , m_speechBubble(speechBubble)
    , m_device(device)
    , m_isPausedTimer(scheduler, SHOW_DELAY, [this] { showBufferingMark(); })
    , m_playButtonTimer(scheduler, SHOW_DELAY, [this] { showPlayButton(); })
    , m_clockChange(
          bus.subscribe(PreviewEvent::CHANGE_CURRENT_TIME, this, &VideoOverlay::onChangeCurrentTime))
    , m_bufferingGuard(bus, playback)
{
    connect(&m_bufferingGuard, &BufferingGuard::waitBegan, this, &VideoOverlay::armBufferingMark);
    connect(&m_bufferingGuard, &BufferingGuard::waitEnded, this, &VideoOverlay::cancelBufferingMark);
    connect(&speechBubble, &SpeechBubble::jumpedToEnd, this, &VideoOverlay::cancelBufferingMark);
    connect(&speechBubble, &SpeechBubble::atEndOfStep, this, &VideoOverlay::onEndOfStep);
    listenToPlayback(bus);
    listenToVideos(bus);
}

void VideoOverlay::listenToPlayback(EventBus& bus)
{
    using namespace PreviewEvent;
    m_subscriptions += bus.subscribe(CHANGING_INSTRUCTION, this, &VideoOverlay::onChangingInstruction);
    m_subscriptions += bus.subscribe(PLAYING_COMPLETE, this, &VideoOverlay::onPlayingComplete);
    m_subscriptions += bus.subscribe(PreviewPMEvent::PRELOAD_STEP_MEDIA, this, &VideoOverlay::cancelBoth);
    // The old step can come to its end while the next one loads, and its button must not outlast it.
    m_subscriptions += bus.subscribe(BreadCrumbEvent::SLIDE_OUT_STARTING, this, &VideoOverlay::cancelBoth);
}

void VideoOverlay::listenToVideos(EventBus& bus)
{
    using namespace TamoVideoEvent;
    m_subscriptions += bus.subscribe(VIDEO_ON_SCREEN, this, &VideoOverlay::onVideoOnScreen);
    m_subscriptions += bus.subscribe(VIDEO_OFF_SCREEN, [this] { setActiveVideo(nullptr); });
    m_subscriptions += bus.subscribe(VIDEO_BUFFERING_STOPPED, this, &VideoOverlay::cancelBufferingMark);
    m_subscriptions += bus.subscribe(VIDEO_PLAYING, this, &VideoOverlay::cancelPlayButton);
    m_subscriptions += bus.subscribe(VIDEO_PAUSED, this, &VideoOverlay::onVideoPaused);
    m_subscriptions += bus.subscribe(VIDEO_COMPLETE, this, &VideoOverlay::onVideoComplete);
    m_subscriptions += bus.subscribe(VIDEO_BUFFERING_PROGRESS, this, &VideoOverlay::onVideoBufferingProgress);
}

void VideoOverlay::clickPlayButton()
{
    // The button counts only at the end of a step; before that, a click changes nothing.
    if (!m_activeVideo || !m_playback.hasReachedEndOfStep())
        return;
    m_activeVideo->restartOrPlay();
    cancelPlayButton();
}

void VideoOverlay::onChangeCurrentTime()
{
    // Once the clock has left the span of the video, nobody waits for it any longer, even if it is
    // still on screen.
    if (m_activeVideo && !isVideoDue())
        cancelBufferingMark();
}

void VideoOverlay::onChangingInstruction(const PreviewEvent::InstructionChange& change)
{
    // A video that runs on into the new instruction keeps playing; any other is paused here and
    // loses its button.
    if (!m_activeVideo
        || m_playback.doesVideoContinueToInstruction(m_activeVideo->videoId(), *change.newInstruction))
        return;
    setShowsPlayButton(false);
    m_activeVideo->forcePause();
}

void VideoOverlay::onPlayingComplete()
{
    // No button is wanted where the video is going to play at the end by itself.
    if (isVideoDue() && !m_activeVideo->willVideoPlayAtEnd())
        m_playButtonTimer.start();
}

void VideoOverlay::onEndOfStep()
{
    // This is the bubble's instruction and not the playback model's, which may already be one
    // ahead during a hand-over.
    const InstructionVO* instruction = m_speechBubble.currentInstruction();
    if (!instruction)
        return;
    // A gallery plays by itself unless one of its videos pauses the step. The signal comes
    // repeatedly at the end of a step, so the button is also withdrawn here as soon as the video
    // plays.
    const bool playsByItself = instruction->isGallery() && !m_playback.instructionHasPauseVideo(*instruction);
    if (!playsByItself && isVideoDue() && !m_activeVideo->playing())
        m_playButtonTimer.start();
    else
        cancelPlayButton();
}

void VideoOverlay::onVideoOnScreen(const TamoVideoEvent::Video& video)
{
    // A video that has just come on screen starts with neither mark nor button, whatever the one
    // before had pending.
    setActiveVideo(video.videoObject);
    cancelBoth();
}

void VideoOverlay::onVideoPaused()
{
    // The two tests are independent: at the end of the step a pause calls for the button, and a
    // pause of the whole playback ends the wait for data.
    if (m_playback.hasReachedEndOfStep() && isVideoDue())
        m_playButtonTimer.start();
    if (m_playback.playState() == PlaybackStates::PAUSE)
        cancelBufferingMark();
}

void VideoOverlay::onVideoComplete()
{
    if (m_playback.hasReachedEndOfStep())
        m_playButtonTimer.start();
}

void VideoOverlay::onVideoBufferingProgress(const TamoVideoEvent::Progress& progress)
{
    // The fraction is cut off, so 99.7 shows as "99%", and from 100 on the text is empty.
    const int percent = static_cast<int>(progress.percentProgress);
    setLoadingProgress(percent >= 100 ? QString() : QString::number(percent) + u'%');
}

bool VideoOverlay::isVideoDue() const
{
    return m_activeVideo && m_playback.isVideoCurrentlyActive(m_activeVideo->videoId());
}

void VideoOverlay::armBufferingMark()
{
    // The percentage of an earlier wait must not appear with the new mark.
    setLoadingProgress({});
    m_isPausedTimer.start();
}

/// Nobody waits for a video that is held still.
void VideoOverlay::showBufferingMark()
{
    // The conditions are checked when the delay is over, not when it starts, because the step may
    // have moved on. Before the end of a step, an instruction with a pause video gets no mark.
    const InstructionVO* instruction = m_speechBubble.currentInstruction();
    if (m_playback.hasReachedEndOfStep() || !instruction
        || !m_playback.instructionHasPauseVideo(*instruction))
        setVideoPaused(true);
}

void VideoOverlay::cancelBufferingMark()
{
    // Stopping the timer takes back a mark that is still pending, and clearing the flag removes
    // one already shown. Both are needed, as a wait may end on either side of the delay.
    m_isPausedTimer.stop();
    setVideoPaused(false);
}

void VideoOverlay::showPlayButton()
{
    setShowsPlayButton(true);
    // On a touch device the controls make way for the button.
    if (m_activeVideo && m_device.hasTouch())
        m_activeVideo->hideControls();
}

void VideoOverlay::cancelPlayButton()
{
    m_playButtonTimer.stop();
    setShowsPlayButton(false);
}

void VideoOverlay::cancelBoth()
{
    cancelBufferingMark();
    cancelPlayButton();
}

// The flag stands for the buffering mark: showBufferingMark() sets it and cancelBufferingMark()
// clears it. A video that the user pauses does not set it.
void VideoOverlay::setVideoPaused(bool isPaused)
{
    if (assign(m_isVideoPaused, isPaused))
        emit isVideoPausedChanged();
}

void VideoOverlay::setLoadingProgress(const QString& text)
{
    if (assign(m_loadingProgress, text))
        emit loadingProgressChanged();
}

void VideoOverlay::setActiveVideo(TamoVideoDisplay* video)
{
    // The connections to the former video's controls are cut first, or its signals would go on
    // calling followVideoControls() after another video has taken over.
    for (const QMetaObject::Connection& follower : std::exchange(m_controlsFollowers, {}))
        disconnect(follower);
    m_activeVideo = video;
    if (video) {
        const VideoControls* controls = video->controls();
        m_controlsFollowers = {
            connect(controls, &VideoControls::visibleChanged, this, &VideoOverlay::followVideoControls),
            connect(controls, &VideoControls::scrubbingChanged, this, &VideoOverlay::followVideoControls),
        };
    }
    // Called once by hand, because the new controls send no signal for a state they are already
    // in. With no video, both flags fall to false.
    followVideoControls();
}

void VideoOverlay::followVideoControls()
{
    const VideoControls* controls = m_activeVideo ? m_activeVideo->controls() : nullptr;
    if (assign(m_areVideoControlsShown, controls && controls->isVisible()))
        emit areVideoControlsShownChanged();
    if (assign(m_isThumbHeld, controls && controls->isScrubbing()))
        emit isThumbHeldChanged();
}

void VideoOverlay::setShowsPlayButton(bool shows)
{
    if (assign(m_showsPlayButton, shows))
        emit showsPlayButtonChanged();
}

} // namespace tamo
