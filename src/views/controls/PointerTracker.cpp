/*
 * Filters mouse moves, announcing those inside its area while it is visible. Returning false lets
 * the event travel on to its usual receiver.
 */
#include "views/controls/PointerTracker.h"

#include <QMouseEvent>

namespace tamo {

bool PointerTracker::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseMove || !isVisible())
        return false;
    const QPointF position = mapFromScene(static_cast<const QMouseEvent*>(event)->scenePosition());
    if (contains(position))
        emit moved(position);
    return false;
}

} // namespace tamo
