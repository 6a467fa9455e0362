#include "WatchedProcess.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <unistd.h>

namespace tamo {

namespace {

QByteArray readProcFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

WatchedProcess::WatchedProcess(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& environment)
{
    m_process.setProcessEnvironment(environment);
    // What it prints would only come between the lines of the report.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(program, arguments);
    m_process.waitForStarted();
}

WatchedProcess::~WatchedProcess()
{
    m_process.kill();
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
        if (readProcFile(task.next() + "/comm").trimmed() == name.toUtf8())
            return true;
    }
    return false;
}

double WatchedProcess::cpuSeconds() const
{
    // The name in parentheses may hold spaces; utime and stime are the 12th and 13th fields after it.
    const QByteArray stat = readProcFile(QString("/proc/%1/stat").arg(m_process.processId()));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (m_process.state() != QProcess::Running || fields.size() < 13)
        return -1;
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace tamo
