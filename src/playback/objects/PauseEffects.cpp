/*
 * Tells whether a pause is running, and turns a time of the step into a position in the recording
 * by taking off the pause time already spent.
 */
#include "playback/objects/PauseEffects.h"

#include "model/content/Effects.h"

#include <algorithm>
#include <cstdint>

namespace tamo {

PauseEffects::PauseEffects(const IMediaElement& owner, const std::vector<EffectVO*>& effects)
    : m_startTime(owner.startTime())
{
    for (const EffectVO* effect : effects) {
        if (dynamic_cast<const EffectPauseVO*>(effect) && effect->duration() > 0)
            m_pauses.emplace_back(effect->period());
    }
}

bool PauseEffects::playingPause(int time) const
{
    return std::ranges::any_of(m_pauses,
                               [time](const IMediaElement& pause) { return pause.isActiveAt(time); });
}

int PauseEffects::seek(int time) const
{
    std::int64_t position = std::int64_t{time} - m_startTime;
    // With a start of 1000 and a pause of 500 at 3000, time 3200 gives 2200 - 200 = 2000, and time
    // 4000 gives 3000 - 500 = 2500.
    for (const IMediaElement& pause : m_pauses)
        position -= std::clamp<std::int64_t>(std::int64_t{time} - pause.startTime(), 0, pause.duration());
    return clampedTime(position);
}

} // namespace tamo
