#pragma once

#include "platform/sound/SoundOutput.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tamo {

/// Writes down what is played, as "play <samples> from <offset>" and "stop <samples>". See FakeSoundDecoder.
class FakeSoundOutput final : public SoundOutput {
public:
    Subscription play(const Sound& sound, Milliseconds offset) override
    {
        const std::string name = sound.samples.toStdString();
        m_log->push_back("play " + name + " from " + std::to_string(offset.count()));
        return Subscription([log = m_log, name] { log->push_back("stop " + name); });
    }

    /// What has happened since the last call.
    std::vector<std::string> take() { return std::exchange(*m_log, {}); }

private:
    std::shared_ptr<std::vector<std::string>> m_log = std::make_shared<std::vector<std::string>>();
};

} // namespace tamo
