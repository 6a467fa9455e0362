#pragma once

#include "core/Subscription.h"

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tamo {

/// One thread that does jobs in the order of asking and reports on the thread that made it.
/// The thread starts with the first job and then stays: each new thread would cost a heap of its own.
class Worker {
public:
    Worker();
    /// Drops the waiting jobs and waits for the one in hand. Nothing is reported any more.
    ~Worker();

    /// The job may touch only what it holds itself. Once the subscription has ended, a job that has not
    /// begun is skipped and nothing is reported.
    template <typename Job, typename Report>
    Subscription run(Job job, Report report)
    {
        const auto outcome = std::make_shared<std::optional<decltype(job())>>();
        return enqueue([outcome, job = std::move(job)] { *outcome = job(); },
                       [outcome, report = std::move(report)] {
                           // Taken out, so that a subscription that is kept does not keep the outcome.
                           report(*std::exchange(*outcome, std::nullopt));
                       });
    }

private:
    using Task = std::function<void()>;

    Subscription enqueue(Task job, Task report);

    QObject m_receiver;
    QThreadPool m_thread;
};

} // namespace tamo
