#include "views/stage/SwipeArea.h"

namespace tamo {

SwipeArea::SwipeArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Qt turns a finger into a mouse for an item that does not ask for touch events.
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

bool SwipeArea::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    if (child->keepMouseGrab())
        m_detector->disarm();
    else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        report(static_cast<const QMouseEvent&>(*event));
    return false;
}

void SwipeArea::mousePressEvent(QMouseEvent* event)
{
    report(*event);
}

void SwipeArea::mouseReleaseEvent(QMouseEvent* event)
{
    report(*event);
}

void SwipeArea::report(const QMouseEvent& event)
{
    const QPointF point = mapFromScene(event.scenePosition());
    if (!contains(point))
        m_detector->disarm();
    else if (event.type() == QEvent::MouseButtonPress)
        m_detector->handleDownEvent(point);
    else
        m_detector->handleUpEvent(point);
}

} // namespace tamo
