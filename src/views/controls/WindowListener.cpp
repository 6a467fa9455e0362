/*
 * Keeps the item installed as an event filter on whichever window it is in.
 */
#include "views/controls/WindowListener.h"

#include <QQuickWindow>

namespace tamo {

void WindowListener::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;

    // Null before the first window and after a window's destruction.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = data.window;
    if (m_window)
        m_window->installEventFilter(this);
}

} // namespace tamo
