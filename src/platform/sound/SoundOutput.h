#pragma once

#include "core/Scheduler.h"
#include "core/Subscription.h"
#include "platform/sound/Sound.h"

namespace tamo {

/// The loudspeaker. Nothing is reported: without an audio device, sounds are simply not heard.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Plays the sound from the offset until it ends or the subscription does.
    virtual Subscription play(const Sound& sound, Milliseconds offset) = 0;
};

} // namespace tamo
