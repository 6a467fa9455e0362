#include "platform/worker/Worker.h"

#include <atomic>

namespace tamo {

Worker::Worker()
{
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
}

Worker::~Worker()
{
    m_thread.clear();
    m_thread.waitForDone();
}

Subscription Worker::enqueue(Task job, Task report)
{
    // The worker's thread reads only the flag, so what the report holds lives and dies on this thread.
    struct Order {
        Task report;
        std::atomic_bool isWanted = true;
    };
    const auto order = std::make_shared<Order>();
    order->report = std::move(report);

    m_thread.start([this, order, job = std::move(job)] {
        if (!order->isWanted)
            return;
        job();
        QMetaObject::invokeMethod(&m_receiver, [order] {
            if (const Task report = std::exchange(order->report, nullptr))
                report();
        });
    });
    return Subscription([order] {
        order->isWanted = false;
        order->report = nullptr;
    });
}

} // namespace tamo
