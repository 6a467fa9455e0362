/*
 * Pauses the clock while a buffering video holds it up, and lets it run again when the wait is
 * over. Video events fill and empty the list of waiting videos, and changes of time test that list
 * anew. m_hasPausedClock marks a pause made here, so that resume() does not start a clock that was
 * paused for another reason.
 */
#include "playback/video/BufferingGuard.h"

#include "playback/AutoPausePlaybackEvent.h"
#include "playback/BreadCrumbEvent.h"
#include "playback/PlaybackPM.h"
#include "playback/PreviewEvent.h"
#include "playback/video/TamoVideoDisplay.h"

#include <algorithm>
#include <utility>

namespace tamo {

BufferingGuard::BufferingGuard(EventBus& bus, PlaybackPM& playbackModel)
    : m_bus(bus)
    , m_playbackModel(playbackModel)
{
    using namespace TamoVideoEvent;
    m_subscriptions += bus.subscribe(VIDEO_BUFFERING, this, &BufferingGuard::onVideoBuffering);
    m_subscriptions += bus.subscribe(VIDEO_PLAYING, this, &BufferingGuard::onWaitOver);
    m_subscriptions += bus.subscribe(VIDEO_BUFFERING_ABANDONED, this, &BufferingGuard::onWaitOver);
    m_subscriptions +=
        bus.subscribe(PreviewEvent::CHANGE_CURRENT_TIME, this, &BufferingGuard::onChangeCurrentTime);
    m_subscriptions += bus.subscribe(BreadCrumbEvent::SLIDE_OUT_STARTING, this, &BufferingGuard::forgetAll);
    // The videos of a step all leave together.
    m_subscriptions += bus.subscribe(VIDEO_OFF_SCREEN, this, &BufferingGuard::forgetAll);
}

void BufferingGuard::onVideoBuffering(const TamoVideoEvent::Video& video)
{
    // A video may report buffering repeatedly; one entry for it lets a single removeOne() end its
    // wait.
    if (!m_bufferingVideos.contains(video.videoObject))
        m_bufferingVideos.append(video.videoObject);
    applyRule();
}

void BufferingGuard::onWaitOver(const TamoVideoEvent::Video& video)
{
    // A video that was not waiting has no wait to end, so its event must not reach resume().
    if (!m_bufferingVideos.removeOne(video.videoObject))
        return;
    // With the flag cleared, resume() still announces the end of the wait but leaves the clock
    // paused after a failure.
    if (video.videoObject->hasFailed())
        m_hasPausedClock = false;
    if (std::ranges::none_of(m_bufferingVideos, &TamoVideoDisplay::isActive))
        resume();
}

void BufferingGuard::onChangeCurrentTime()
{
    // The time can reach a video that is still loading, and a skip can leave one behind.
    const bool isHeldUp = isClockHeldUp();
    // Once the clock is paused, further changes of time do not repeat the pause, unless playback
    // has been started again in the meantime.
    if (isHeldUp && (!m_hasPausedClock || m_playbackModel.playState() == PlaybackStates::PLAY))
        applyRule();
    else if (!isHeldUp && m_hasPausedClock)
        resume();
}

void BufferingGuard::forgetAll()
{
    m_bufferingVideos.clear();
    m_hasPausedClock = false;
}

bool BufferingGuard::isClockHeldUp() const
{
    return std::ranges::any_of(m_bufferingVideos, &TamoVideoDisplay::holdsUpClock);
}

void BufferingGuard::applyRule()
{
    if (isClockHeldUp()) {
        m_hasPausedClock = true;
        m_playbackModel.pause();
        m_bus.raise(AutoPausePlaybackEvent::PAUSED_FOR_BUFFERING);
    }
    // Separate from the test above: an active video announces the wait even if it does not hold up
    // the clock.
    if (std::ranges::any_of(m_bufferingVideos, &TamoVideoDisplay::isActive))
        emit waitBegan();
}

void BufferingGuard::resume()
{
    emit waitEnded();
    // The flag is cleared before play(), so a change of time raised from there does not resume a
    // second time. A state other than PAUSE is left as it is.
    if (std::exchange(m_hasPausedClock, false) && m_playbackModel.playState() == PlaybackStates::PAUSE)
        m_playbackModel.play();
    m_bus.raise(AutoPausePlaybackEvent::RESUMED_AFTER_BUFFERING);
}

} // namespace tamo
