/*
 * The clock is a counter that advance() moves from one due time to the next.
 */
#include "support/core/ManualScheduler.h"

#include <algorithm>

namespace tamo {

QDateTime ManualScheduler::now() const
{
    constexpr qint64 START = 1'700'000'000'000;
    return QDateTime::fromMSecsSinceEpoch(START + m_elapsed.count());
}

void ManualScheduler::advance(Milliseconds duration)
{
    const Milliseconds end = m_elapsed + duration;
    // The next due time is asked anew each round, because a call may schedule another within the
    // span.
    for (auto dueTime = nextDueTime(); dueTime && *dueTime <= end; dueTime = nextDueTime()) {
        // After stall() a call can be overdue, and the clock must not run back to it.
        m_elapsed = std::max(m_elapsed, *dueTime);
        runDueTasks();
    }
    m_elapsed = std::max(m_elapsed, end);
}

} // namespace tamo
