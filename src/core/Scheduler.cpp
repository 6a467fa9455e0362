/*
 * Pending tasks sit in a map ordered by due time, then by number, so its first entry is the next
 * to run. Subscriptions hold the map weakly and cancel by key, so they may outlive the scheduler.
 */
#include "core/Scheduler.h"

#include <algorithm>

namespace tamo {

Subscription Scheduler::after(Milliseconds delay, Task task)
{
    const Turn turn{elapsed() + std::max(delay, Milliseconds::zero()), m_taskCount++};
    const auto position = m_tasks->emplace(turn, std::move(task)).first;
    if (position == m_tasks->begin())
        nextDueTimeChanged();

    return Subscription([turn, weakTasks = std::weak_ptr(m_tasks)] {
        // Extracted, not erased: what the task holds may cancel other tasks as it is destroyed.
        if (const auto tasks = weakTasks.lock())
            tasks->extract(turn);
    });
}

void Scheduler::release(std::shared_ptr<void> object)
{
    // The first object schedules one destruction for all that join it.
    if (m_released.empty())
        m_destruction = defer([this] { destroyReleased(); });
    m_released.push_back(std::move(object));
}

void Scheduler::destroyReleased()
{
    // A destructor may release further objects.
    while (!m_released.empty())
        std::exchange(m_released, {});
}

std::optional<Milliseconds> Scheduler::nextDueTime() const
{
    if (m_tasks->empty())
        return std::nullopt;
    return m_tasks->begin()->first.dueTime;
}

void Scheduler::runDueTasks()
{
    // With the clock at 100 and 7 tasks numbered so far, a task added meanwhile gets at least
    // {100, 7}, so it waits for another round.
    const Turn end{elapsed(), m_taskCount};
    while (!m_tasks->empty() && m_tasks->begin()->first < end)
        m_tasks->extract(m_tasks->begin()).mapped()();
}

} // namespace tamo
