#pragma once

#include "core/Scheduler.h"

#include <QProcess>

#include <functional>

namespace tamo {

/// A program that runs beside the benchmark, with its processor time read as it goes.
class WatchedProcess {
public:
    /// Whether what the program writes to its standard error is to be read, or thrown away.
    enum class Errors { Ignored, Read };

    WatchedProcess(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment, Errors errors = Errors::Ignored);
    WatchedProcess(const WatchedProcess&) = delete;
    WatchedProcess& operator=(const WatchedProcess&) = delete;
    ~WatchedProcess();

    /// Waits until one of the program's threads has the name, and gives false if it has none by then or ends.
    [[nodiscard]] bool waitForThread(const QString& name, Milliseconds patience);
    /// User and system time of all its threads so far; negative once it has ended.
    double cpuSeconds() const;
    /// The most memory that it has held so far (VmHWM); negative once it has ended.
    double peakBytes() const;

    /// With its errors read: waits until it writes a line that holds the text, and gives false if it writes
    /// none by then or ends.
    [[nodiscard]] bool waitForLine(QByteArrayView text, Milliseconds patience);
    /// With its errors read: the lines that hold the text among those that it writes over the duration.
    int countLines(QByteArrayView text, Milliseconds duration);

private:
    bool hasThread(const QString& name) const;
    /// Gives the lines that it writes until the visitor is satisfied or the time is up.
    void readLines(Milliseconds duration, const std::function<bool(const QByteArray&)>& isSatisfied);

    QProcess m_process;
};

} // namespace tamo
