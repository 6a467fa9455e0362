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
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->setTitle(title);
}

void SystemHostPage::open(const QUrl& address)
{
    if (!QDesktopServices::openUrl(address))
        qCInfo(lcHostPage) << "Nothing opens" << address.toDisplayString();
}

} // namespace tamo
