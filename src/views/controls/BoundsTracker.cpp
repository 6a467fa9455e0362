/*
 * Measures where an item lies and announces the rectangle when it differs from the last one.
 * Entering a window ties the measuring to its frames, and the old tie is cut first, so one window
 * at most drives it.
 */
#include "views/controls/BoundsTracker.h"

#include "core/Assign.h"

#include <QQuickWindow>

namespace tamo {

QRectF boundsInWindow(const QQuickItem& item)
{
    const QQuickItem* outermost = &item;
    // The walk stops one level below the root item, which has no parent. A scale set on that
    // outermost item itself therefore stays out of the result.
    while (outermost->parentItem() && outermost->parentItem()->parentItem())
        outermost = outermost->parentItem();
    return item.mapRectToItem(outermost, item.boundingRect());
}

void BoundsTracker::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;

    // Nothing moves without a frame being drawn, so a window at rest costs nothing.
    disconnect(m_eachFrame);
    if (data.window)
        m_eachFrame = connect(data.window, &QQuickWindow::afterAnimating, this, &BoundsTracker::measure);
}

void BoundsTracker::measure()
{
    if (assign(m_bounds, boundsInWindow(*this)))
        emit boundsChanged();
}

} // namespace tamo
