#pragma once

#include "core/EventBus.h"

namespace tamo {

class PlayerWindow;
class PlayerWindowPM;

namespace PlayerWindowEvent {

struct Creation {
    PlayerWindow* window = nullptr;
};

/// The window and the views inside it are there and listen to the bus.
inline constexpr Notice<Creation> WINDOW_CREATED{"onPlayerWindowCreated"};

} // namespace PlayerWindowEvent

namespace PlayerWindowPMEvent {

struct Creation {
    PlayerWindowPM* pm = nullptr;
};

/// The player is ready for a project.
inline constexpr Notice<Creation> PM_CREATED{"onPlayerWindowPMCreated"};

} // namespace PlayerWindowPMEvent

} // namespace tamo
