#pragma once

#include "platform/sound/SoundOutput.h"

#include <memory>
#include <vector>

namespace tamo {

/// Plays on the system's default audio device, which is not looked for until a sound is played.
class SystemSoundOutput final : public SoundOutput {
public:
    SystemSoundOutput();
    ~SystemSoundOutput() override;

    Subscription play(const Sound& sound, Milliseconds offset) override;

private:
    class Channel;

    /// Qt's PulseAudio sink calls back a while after it has been stopped, and crashes when it is gone by
    /// then. So the channels stay, and a stopped one plays the next sound of its format.
    std::vector<std::shared_ptr<Channel>> m_channels;
};

} // namespace tamo
