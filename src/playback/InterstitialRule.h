#pragma once

#include "core/Subscription.h"

namespace tamo {

class Advertising;
class EventBus;
class PlaybackPM;

/// Shows an advertisement the first time that a step which allows one comes to its end.
class InterstitialRule {
public:
    InterstitialRule(EventBus& bus, const PlaybackPM& playback, Advertising& advertising);

private:
    void onPlayingComplete();

    const PlaybackPM& m_playback;
    Advertising& m_advertising;
    Subscription m_subscription;
};

} // namespace tamo
