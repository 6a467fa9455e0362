#pragma once

#include "core/Scheduler.h"

namespace tamo {

/// A timer with a fixed interval that can be started and stopped. It ends with its holder.
class Timer {
public:
    enum class Mode { OneShot, Repeating };

    Timer(Scheduler& scheduler, Milliseconds interval, Scheduler::Task onTimeout, Mode mode = Mode::OneShot);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Starts the timer unless it runs already, in which case it keeps its time.
    void start();
    /// Begins a whole new interval.
    void restart();
    void stop();
    bool isRunning() const { return m_isRunning; }

private:
    void timeOut();

    Scheduler& m_scheduler;
    Milliseconds m_interval;
    Scheduler::Task m_onTimeout;
    Mode m_mode;
    bool m_isRunning = false;
    Subscription m_pending;
};

} // namespace tamo
