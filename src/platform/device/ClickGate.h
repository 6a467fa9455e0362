#pragma once

#include "core/Scheduler.h"

#include <optional>

namespace tamo {

class Device;

/// Keeps one tap from acting twice. All controls of a player share one gate; without touch it is always open.
class ClickGate {
public:
    static constexpr Milliseconds MIN_CLICK_INTERVAL{500};

    ClickGate(const Scheduler& scheduler, const Device& device);

    /// Tells whether a click counts. Even one that does not makes the next one wait.
    bool IsValidClick();
    /// Tells whether a click would count, for a pressed look that must not spend the gate.
    bool IsValidClickWithoutUpdate() const;

private:
    const Scheduler& m_scheduler;
    const Device& m_device;
    std::optional<Milliseconds> m_lastButtonClickTime;
};

} // namespace tamo
