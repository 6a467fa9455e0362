/*
 * Traces the address of the inspected object, at a debug level that is off by default.
 */
#include "platform/device/DebugConsole.h"

#include <QLoggingCategory>

namespace tamo {

namespace {
Q_LOGGING_CATEGORY(lcConsole, "tamo.console", QtInfoMsg)
}

void TracedDebugConsole::attach(const QObject& subject)
{
    qCDebug(lcConsole) << "Inspecting" << &subject;
}

} // namespace tamo
