#pragma once

#include "views/controls/WindowListener.h"

namespace tamo {

/// Tells an open list of what happens in the rest of the window, for as long as the watcher is visible.
/// It only listens: a click still reaches its own target.
class WindowWatcher : public tamo::WindowListener {
    Q_OBJECT
    QML_ELEMENT
    /// The items that do not count as outside.
    Q_PROPERTY(QQmlListProperty<QQuickItem> inside READ inside CONSTANT)

public:
    using WindowListener::WindowListener;

    QQmlListProperty<QQuickItem> inside() { return {this, &m_inside}; }

signals:
    /// A press came down outside, before its target has heard of it.
    void pressedOutside();
    /// Both a press and its release were outside.
    void clickedOutside();
    void windowResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOutside(const QEvent& pointerEvent) const;

    QList<QQuickItem*> m_inside;
    bool m_isPressedOutside = false;
};

} // namespace tamo
