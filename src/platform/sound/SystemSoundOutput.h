#pragma once

#include "platform/sound/SoundOutput.h"

namespace tamo {

/// Plays on the system's default audio device, which is not looked for until a sound is played.
class SystemSoundOutput final : public SoundOutput {
public:
    Subscription play(const Sound& sound, Milliseconds offset) override;
};

} // namespace tamo
