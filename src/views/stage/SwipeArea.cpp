#include "views/stage/SwipeArea.h"

namespace tamo {

namespace {

bool isPointerEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

SwipeArea::SwipeArea(QQuickItem* parent)
    : WindowListener(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Qt makes a mouse only of the first finger, and the latest finger to come down may begin a swipe.
    setAcceptTouchEvents(true);
    setFiltersChildMouseEvents(true);
}

bool SwipeArea::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    // The window's filter has already disarmed for a press on such a child.
    if (!child->keepMouseGrab() && !child->keepTouchGrab())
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

bool SwipeArea::eventFilter(QObject*, QEvent* event)
{
    if (!isPointerEvent(*event))
        return false;
    for (const QEventPoint& point : static_cast<const QPointerEvent*>(event)->points()) {
        if (point.state() == QEventPoint::Pressed)
            m_detector->disarm();
    }
    return false;
}

void SwipeArea::report(const QEvent& event)
{
    if (!isPointerEvent(event))
        return;
    for (const QEventPoint& point : static_cast<const QPointerEvent&>(event).points())
        report(point);
}

/// A swipe is measured in the window's pixels, which the skin's scale does not change.
void SwipeArea::report(const QEventPoint& point)
{
    if (!contains(mapFromScene(point.scenePosition())))
        return;
    if (point.state() == QEventPoint::Pressed)
        m_detector->handleDownEvent(point.scenePosition());
    else if (point.state() == QEventPoint::Released)
        m_detector->handleUpEvent(point.scenePosition());
}

} // namespace tamo
