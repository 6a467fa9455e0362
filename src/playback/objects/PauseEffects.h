#pragma once

#include "model/IMediaElement.h"

#include <vector>

namespace tamo {

struct EffectVO;

/// The pause effects of a voice or a video, and where they leave its playing position.
class PauseEffects {
public:
    PauseEffects(const IMediaElement& owner, const std::vector<EffectVO*>& effects);

    /// One of them is in its period.
    bool playingPause(int time) const;
    /// How far into the recording a time of the step lies. It stands still during a pause, and is negative
    /// before the recording begins.
    int seek(int time) const;

private:
    int m_startTime;
    std::vector<IMediaElement> m_pauses;
};

} // namespace tamo
