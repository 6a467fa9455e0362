#pragma once

#include "core/Scheduler.h"

namespace tamo {

/// A scheduler whose time passes only when the test says so.
class ManualScheduler final : public Scheduler {
public:
    ~ManualScheduler() override { destroyReleased(); }

    Milliseconds elapsed() const override { return m_elapsed; }
    QDateTime now() const override;

    /// Lets the time pass, running each call at the moment it falls due.
    void advance(Milliseconds duration);
    /// Runs the deferred calls, and those that they defer.
    void runDeferred() { advance(Milliseconds::zero()); }
    /// Lets the time pass with nothing running, as when the UI thread is busy.
    void stall(Milliseconds duration) { m_elapsed += duration; }

    bool isIdle() const { return !nextDueTime(); }

private:
    Milliseconds m_elapsed{0};
};

} // namespace tamo
