#pragma once

#include "views/controls/WindowListener.h"
#include "views/stage/SwipeDetector.h"

namespace tamo {

/// Tells a swipe detector of the presses and releases on itself and on all that it holds, of every finger,
/// and takes nothing from them. A child that keeps its drags to itself, as the scrub bar does, is not swiped.
/// A press anywhere else in the window ends the swipe; a release elsewhere leaves it to a later one.
class SwipeArea : public tamo::WindowListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamo::SwipeDetector* detector MEMBER m_detector REQUIRED)

public:
    explicit SwipeArea(QQuickItem* parent = nullptr);

protected:
    /// Hears each press before any item does, so that the area arms again only for one that reaches it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    void report(const QEvent& event);
    void report(const QEventPoint& point);

    SwipeDetector* m_detector = nullptr;
};

} // namespace tamo
