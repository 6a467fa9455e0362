#pragma once

#include "core/Subscription.h"

#include <QDateTime>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tamo {

using Milliseconds = std::chrono::milliseconds;

/// The player's only source of time: clocks, delayed calls and calls left for after the current event.
/// Calls run in the order in which they fall due, and those due together in the order of asking.
class Scheduler {
public:
    using Task = std::function<void()>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    virtual ~Scheduler() = default;

    /// A monotonic reading; only differences between two of them mean anything.
    virtual Milliseconds elapsed() const = 0;
    /// The date and time by the device's clock, for records. It may jump.
    virtual QDateTime now() const = 0;

    Subscription after(Milliseconds delay, Task task);
    /// Runs the task once the current event has been handled.
    Subscription defer(Task task) { return after(Milliseconds::zero(), std::move(task)); }

    /// Destroys an object that may still be on the stack once the current event has been handled.
    void release(std::shared_ptr<void> object);
    /// Destroys the released objects now, for an owner that is about to destroy what they borrow.
    void destroyReleased();

protected:
    std::optional<Milliseconds> nextDueTime() const;
    /// Runs the calls that are due, but none that those calls ask for, so that input gets its turn.
    void runDueTasks();
    /// Tells that a new call is now the first in line.
    virtual void nextDueTimeChanged() {}

private:
    struct Turn {
        Milliseconds dueTime;
        std::uint64_t number;
        // clang-tidy 14 takes the defaulted comparison for a literal 0.
        // NOLINTNEXTLINE(modernize-use-nullptr)
        auto operator<=>(const Turn&) const = default;
    };
    using Tasks = std::map<Turn, Task>;

    std::shared_ptr<Tasks> m_tasks = std::make_shared<Tasks>();
    std::uint64_t m_taskCount = 0;
    std::vector<std::shared_ptr<void>> m_released;
    Subscription m_destruction;
};

} // namespace tamo
