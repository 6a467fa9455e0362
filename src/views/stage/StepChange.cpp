/*
 * Translates the four slide events of the breadcrumb trail into playback calls, fades and signals
 * for the rest of the stage. The order is pause and fade out, switch the media, fade in, then
 * continue playing.
 */
#include "views/stage/StepChange.h"

#include "core/Assign.h"
#include "playback/PlaybackPM.h"

#include <algorithm>
#include <utility>

namespace tamo {

StepChange::StepChange(EventBus& bus, PlaybackPM& playback)
    : m_playback(playback)
{
    using namespace BreadCrumbEvent;
    m_subscriptions += bus.subscribe(SLIDE_OUT_STARTING, this, &StepChange::onSlideOutStarting);
    m_subscriptions += bus.subscribe(SLIDE_OUT_COMPLETE, this, &StepChange::onSlideOutComplete);
    m_subscriptions += bus.subscribe(SLIDE_IN_STARTING, this, &StepChange::onSlideInStarting);
    m_subscriptions += bus.subscribe(SLIDE_IN_COMPLETE, this, &StepChange::onSlideInComplete);
}

void StepChange::onSlideOutStarting(const BreadCrumbEvent::Slide& slide)
{
    // A repeated start is ignored until the slide-out completes, so began() and the pause come
    // once.
    if (std::exchange(m_receivedSlideOutMessage, true))
        return;
    m_playback.pause();
    emit began();
    fade(Fade::Out, slide.duration);
}

void StepChange::onSlideOutComplete()
{
    m_receivedSlideOutMessage = false;
    // Listeners hear this while the old media are still in place.
    emit aboutToSwitchMedia();
    m_playback.switchMediaForNewStepAfterTransition();
    emit switchedMedia();
}

void StepChange::onSlideInStarting(const BreadCrumbEvent::Slide& slide)
{
    if (m_playback.goingToEndOfStep())
        m_playback.toEnd();
    fade(Fade::In, slide.duration);
}

void StepChange::onSlideInComplete()
{
    m_playback.continuePlaybackAfterTransition();
    emit completed();
}

// A slide of 100 ms still fades for 250 ms, and one of 400 ms for 400 ms.
void StepChange::fade(Fade direction, Milliseconds duration)
{
    // The skin must know the duration before it starts.
    if (assign(m_fadeDuration, std::max(duration, MIN_MEDIA_FADE_TIME)))
        emit fadeDurationChanged();
    if (assign(m_showsMedia, direction == Fade::In))
        emit showsMediaChanged();
}

} // namespace tamo
