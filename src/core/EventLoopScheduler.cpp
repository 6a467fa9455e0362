/*
 * One single-shot timer serves the whole queue: it is armed for the earliest due time, and once
 * more after each run of due tasks.
 */
#include "core/EventLoopScheduler.h"

#include <algorithm>

namespace tamo {

EventLoopScheduler::EventLoopScheduler()
{
    m_clock.start();
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    m_alarm.callOnTimeout([this] {
        runDueTasks();
        nextDueTimeChanged();
    });
}

EventLoopScheduler::~EventLoopScheduler()
{
    destroyReleased();
}

Milliseconds EventLoopScheduler::elapsed() const
{
    return Milliseconds(m_clock.elapsed());
}

QDateTime EventLoopScheduler::now() const
{
    return QDateTime::currentDateTime();
}

void EventLoopScheduler::nextDueTimeChanged()
{
    // A due time already past gives a zero wait, never a negative one.
    if (const auto dueTime = nextDueTime())
        m_alarm.start(std::max(*dueTime - elapsed(), Milliseconds::zero()));
}

} // namespace tamo
