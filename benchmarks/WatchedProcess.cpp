/*
 * Starts a program and observes it from outside: its threads, processor time and peak memory
 * through /proc, and its messages through a pipe. The constructor sets up the channels and starts
 * it, and the destructor kills it. Lines are consumed as they are read, so waitForLine() and
 * countLines() share one stream, and each call goes on where the last one stopped.
 */
#include "WatchedProcess.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <unistd.h>

#include <algorithm>

namespace tamo {

namespace {

// Gives nothing when the file cannot be opened, as when a thread ends between being listed and
// being read.
QByteArray readProcFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

WatchedProcess::WatchedProcess(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& environment, Errors errors)
{
    m_process.setProcessEnvironment(environment);
    // What it prints would only come between the lines of the report.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    if (errors == Errors::Ignored)
        m_process.setStandardErrorFile(QProcess::nullDevice());
    // canReadLine() and waitForReadyRead() look at the current channel only, which would otherwise
    // be standard output.
    m_process.setReadChannel(QProcess::StandardError);
    m_process.start(program, arguments);
    m_process.waitForStarted();
}

WatchedProcess::~WatchedProcess()
{
    m_process.kill();
    // Waits for the end, so that the program does not run on into the next measurement.
    m_process.waitForFinished();
}

bool WatchedProcess::waitForThread(const QString& name, Milliseconds patience)
{
    QElapsedTimer waited;
    waited.start();
    while (!hasThread(name)) {
        if (waited.hasExpired(patience.count()) || m_process.state() != QProcess::Running)
            return false;
        QThread::msleep(10);
    }
    return true;
}

bool WatchedProcess::hasThread(const QString& name) const
{
    const QString tasks = QString("/proc/%1/task").arg(m_process.processId());
    for (QDirIterator task(tasks, QDir::Dirs | QDir::NoDotAndDotDot); task.hasNext();) {
        // The kernel ends the name with a newline, hence the trimming, and cuts it to 15 bytes, so
        // a longer name would never match.
        if (readProcFile(task.next() + "/comm").trimmed() == name.toUtf8())
            return true;
    }
    return false;
}

double WatchedProcess::cpuSeconds() const
{
    // The name in parentheses may hold spaces; utime and stime are the 12th and 13th fields after it.
    const QByteArray stat = readProcFile(QString("/proc/%1/stat").arg(m_process.processId()));
    // Searches from the end because the name may hold a parenthesis as well. The first field is
    // then the state, and utime and stime have the indexes 11 and 12.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (m_process.state() != QProcess::Running || fields.size() < 13)
        return -1;
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    // At 100 ticks a second, 250 ticks are 2.5 seconds.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double WatchedProcess::peakBytes() const
{
    const QByteArray status = readProcFile(QString("/proc/%1/status").arg(m_process.processId()));
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith("VmHWM:") && m_process.state() == QProcess::Running)
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
    }
    return -1;
}

bool WatchedProcess::waitForLine(QByteArrayView text, Milliseconds patience)
{
    bool isFound = false;
    // The assignment is meant: its value also tells readLines() to stop at the first match.
    readLines(patience, [&](const QByteArray& line) { return isFound = line.contains(text); });
    return isFound;
}

int WatchedProcess::countLines(QByteArrayView text, Milliseconds duration)
{
    int count = 0;
    readLines(duration, [&](const QByteArray& line) {
        count += line.contains(text) ? 1 : 0;
        // Never satisfied, so that the reading goes on for the whole duration.
        return false;
    });
    return count;
}

void WatchedProcess::readLines(Milliseconds duration,
                               const std::function<bool(const QByteArray&)>& isSatisfied)
{
    QElapsedTimer waited;
    waited.start();
    while (!waited.hasExpired(duration.count())) {
        // Lines that have already arrived come first, since waitForReadyRead() waits for new data.
        while (m_process.canReadLine()) {
            if (isSatisfied(m_process.readLine()))
                return;
        }
        const auto remaining = static_cast<int>(duration.count() - waited.elapsed());
        // At least 1, because the time may have run out since the loop's check, and -1 would wait
        // without limit.
        if (!m_process.waitForReadyRead(std::max(remaining, 1)) && m_process.state() != QProcess::Running)
            return;
    }
}

} // namespace tamo
