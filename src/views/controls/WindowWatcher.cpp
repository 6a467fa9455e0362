/*
 * Filters the window's events to report resizes, and presses and clicks that miss all the listed
 * items.
 */
#include "views/controls/WindowWatcher.h"

#include <QPointerEvent>

#include <algorithm>
#include <utility>

namespace tamo {

bool WindowWatcher::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        // Visibility counts only at the press, so the click is still reported if that press made
        // the watcher hide.
        m_isPressedOutside = isVisible() && isOutside(*event);
        if (m_isPressedOutside)
            emit pressedOutside();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        // Each release resets the mark, so a press inside that ends outside reports nothing.
        if (std::exchange(m_isPressedOutside, false) && isOutside(*event))
            emit clickedOutside();
        break;
    case QEvent::Resize:
        if (isVisible())
            emit windowResized();
        break;
    default:
        break;
    }
    return false;
}

bool WindowWatcher::isOutside(const QEvent& pointerEvent) const
{
    const QPointF point = static_cast<const QPointerEvent&>(pointerEvent).points().value(0).scenePosition();
    // Only the first touch point is tested. With an empty list every point is outside.
    return std::ranges::none_of(
        m_inside, [&](const QQuickItem* item) { return item->contains(item->mapFromScene(point)); });
}

} // namespace tamo
