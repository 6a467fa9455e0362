#pragma once

#include <QProcess>
#include <QString>

namespace tamo {

/// An X display for programs that are to draw on one: the one in DISPLAY, or else a virtual one of its own,
/// which goes when this does.
class XDisplay {
public:
    XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    ~XDisplay();

    /// Such as ":1"; empty when there is none.
    QString name() const { return m_name; }
    /// Why there is none.
    QString problem() const { return m_problem; }
    /// This process's environment, changed so that a Qt program started with it draws on this display.
    QProcessEnvironment environment() const;

private:
    void startServer();

    QProcess m_server;
    QString m_name;
    QString m_problem;
};

} // namespace tamo
