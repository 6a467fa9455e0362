#pragma once

namespace tamo {

enum class PlaybackStates {
    PLAY,
    PAUSE,
    /// The time has reached the full time, whatever the clock does.
    END,
    /// Paused while one instruction gives way to the next.
    TRANSITIONING,
};

} // namespace tamo
