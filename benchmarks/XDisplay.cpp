#include "XDisplay.h"

#include <QStandardPaths>

namespace tamo {

namespace {

/// As large as the desktop that the player is made for, with room to spare.
const QStringList SERVER_ARGUMENTS{"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"};
constexpr int SERVER_PATIENCE_MILLISECONDS = 10'000;

} // namespace

XDisplay::XDisplay()
    : m_name(qEnvironmentVariable("DISPLAY"))
{
    if (m_name.isEmpty())
        startServer();
}

XDisplay::~XDisplay()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    m_server.waitForFinished();
}

QProcessEnvironment XDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_name);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

void XDisplay::startServer()
{
    const QString program = QStandardPaths::findExecutable("Xvfb");
    if (program.isEmpty()) {
        m_problem = "DISPLAY is not set, and there is no Xvfb to make a display";
        return;
    }
    // The server chooses a free number and writes it once it takes clients.
    m_server.start(program, SERVER_ARGUMENTS);
    while (!m_server.canReadLine() && m_server.waitForReadyRead(SERVER_PATIENCE_MILLISECONDS)) {
    }
    const QString number = QString::fromLatin1(m_server.readLine()).trimmed();
    if (number.isEmpty())
        m_problem = "Xvfb does not start";
    else
        m_name = ':' + number;
}

} // namespace tamo
