#pragma once

#include "core/Scheduler.h"

#include <functional>

namespace tamo {

/// Runs Qt's event loop until the condition holds, for tests of real sockets, media and windows.
/// Gives false when the patience runs out first.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             Milliseconds patience = std::chrono::seconds(30));

} // namespace tamo
