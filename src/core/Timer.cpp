#include "core/Timer.h"

namespace tamo {

Timer::Timer(Scheduler& scheduler, Milliseconds interval, Scheduler::Task onTimeout, Mode mode)
    : m_scheduler(scheduler)
    , m_interval(interval)
    , m_onTimeout(std::move(onTimeout))
    , m_mode(mode)
{
}

void Timer::start()
{
    if (!m_isRunning)
        restart();
}

void Timer::restart()
{
    m_isRunning = true;
    m_pending = m_scheduler.after(m_interval, [this] { timeOut(); });
}

void Timer::stop()
{
    m_isRunning = false;
    m_pending.cancel();
}

void Timer::timeOut()
{
    m_isRunning = false;
    if (m_mode == Mode::Repeating)
        restart();

    // The handler may destroy this timer, so it runs from a copy.
    const auto onTimeout = m_onTimeout;
    onTimeout();
}

} // namespace tamo
