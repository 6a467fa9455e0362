/*
 * Waits on the event bus for PLAYING_COMPLETE and then has an interstitial shown for the step just
 * played.
 */
#include "playback/InterstitialRule.h"

#include "platform/device/Advertising.h"
#include "playback/PlaybackPM.h"
#include "playback/PreviewEvent.h"

namespace tamo {

InterstitialRule::InterstitialRule(EventBus& bus, const PlaybackPM& playback, Advertising& advertising)
    : m_playback(playback)
    , m_advertising(advertising)
    , m_subscription(
          bus.subscribe(PreviewEvent::PLAYING_COMPLETE, this, &InterstitialRule::onPlayingComplete))
{
}

void InterstitialRule::onPlayingComplete()
{
    StepVO* step = m_playback.lastStep();
    // The first and the last step bring no advertisement, whatever their own flag says, and
    // neither does a missing step.
    if (!step || m_playback.isOnFirstOrLastStep() || !step->isShowAd())
        return;
    step->markAdShown();
    m_advertising.showInterstitial();
}

} // namespace tamo
