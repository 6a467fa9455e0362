#include "views/stage/SwipeArea.h"

namespace tamo {

SwipeArea::SwipeArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Qt makes a mouse only of the first finger, and the latest finger to come down may begin a swipe.
    setAcceptTouchEvents(true);
    setFiltersChildMouseEvents(true);
}

bool SwipeArea::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    if (child->keepMouseGrab() || child->keepTouchGrab())
        m_detector->disarm();
    else
        report(*event);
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

void SwipeArea::touchEvent(QTouchEvent* event)
{
    report(*event);
}

void SwipeArea::report(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        for (const QEventPoint& point : static_cast<const QPointerEvent&>(event).points())
            report(point);
        break;
    default:
        break;
    }
}

/// A swipe is measured in the window's pixels, which the skin's scale does not change.
void SwipeArea::report(const QEventPoint& point)
{
    if (point.state() != QEventPoint::Pressed && point.state() != QEventPoint::Released)
        return;
    if (!contains(mapFromScene(point.scenePosition())))
        m_detector->disarm();
    else if (point.state() == QEventPoint::Pressed)
        m_detector->handleDownEvent(point.scenePosition());
    else
        m_detector->handleUpEvent(point.scenePosition());
}

} // namespace tamo
