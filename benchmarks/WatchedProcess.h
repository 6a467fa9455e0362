#pragma once

#include "core/Scheduler.h"

#include <QProcess>

namespace tamo {

/// A program that runs beside the benchmark, with its processor time read as it goes.
class WatchedProcess {
public:
    WatchedProcess(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment);
    WatchedProcess(const WatchedProcess&) = delete;
    WatchedProcess& operator=(const WatchedProcess&) = delete;
    ~WatchedProcess();

    /// Waits until one of the program's threads has the name, and gives false if it has none by then or ends.
    [[nodiscard]] bool waitForThread(const QString& name, Milliseconds patience);
    /// User and system time of all its threads so far; negative once it has ended.
    double cpuSeconds() const;

private:
    bool hasThread(const QString& name) const;

    QProcess m_process;
};

} // namespace tamo
