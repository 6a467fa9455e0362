#pragma once

#include "core/EventBus.h"

/// Announcements of the pauses that the player makes by itself.
namespace tamo::AutoPausePlaybackEvent {

inline constexpr Notice<> PAUSED_FOR_SYSTEM_ACTION{"pausedForSystemAction"};
inline constexpr Notice<> SYSTEM_ACTION_COMPLETE{"systemActionComplete"};
inline constexpr Notice<> PAUSED_FOR_BUFFERING{"pausedForBuffering"};
inline constexpr Notice<> RESUMED_AFTER_BUFFERING{"resumedAfterBuffering"};

} // namespace tamo::AutoPausePlaybackEvent
