/*
 * Polls a condition while handling Qt's events on the calling thread, up to a deadline.
 */
#include "support/core/RealTime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace tamo {

bool waitUntil(const std::function<bool()>& condition, Milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        // processEvents() leaves deleteLater() requests waiting when no event loop runs, so they
        // are sent here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
    return true;
}

} // namespace tamo
