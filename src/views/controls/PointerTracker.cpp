#include "views/controls/PointerTracker.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace tamo {

// The window sees each move before any item does, so nothing that takes the mouse can hide it from here.
void PointerTracker::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;

    if (m_window)
        m_window->removeEventFilter(this);
    m_window = data.window;
    if (m_window)
        m_window->installEventFilter(this);
}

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
