#pragma once

#include "core/Scheduler.h"

#include <QElapsedTimer>
#include <QTimer>

namespace tamo {

/// The scheduler of the running program: real time, on Qt's event loop.
class EventLoopScheduler final : public Scheduler {
public:
    EventLoopScheduler();
    ~EventLoopScheduler() override;

    Milliseconds elapsed() const override;
    QDateTime now() const override;

private:
    void nextDueTimeChanged() override;

    QElapsedTimer m_clock;
    QTimer m_alarm;
};

} // namespace tamo
