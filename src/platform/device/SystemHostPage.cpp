/*
 * Applies the title to the program's windows and passes addresses to the system's opener.
 */
#include "platform/device/SystemHostPage.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWindow>

namespace tamo {

namespace {
Q_LOGGING_CATEGORY(lcHostPage, "tamo.hostpage", QtInfoMsg)
}

void SystemHostPage::setTitle(const QString& title)
{
    // Reaches the top-level windows that exist now; one created later needs another call.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->setTitle(title);
}

bool SystemHostPage::open(const QUrl& address)
{
    if (QDesktopServices::openUrl(address))
        return true;
    // toDisplayString() keeps a password in the address out of the log.
    qCInfo(lcHostPage) << "Nothing opens" << address.toDisplayString();
    return false;
}

} // namespace tamo
