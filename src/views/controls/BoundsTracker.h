#pragma once

#include <QQuickItem>

namespace tamo {

/// Tells where it lies in the window, in the units of the skins, however its ancestors move.
/// A skin fills an item with one to report that item's place to its host.
class BoundsTracker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF bounds READ bounds NOTIFY boundsChanged)

public:
    using QQuickItem::QQuickItem;

    QRectF bounds() const { return m_bounds; }

signals:
    void boundsChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void measure();

    QRectF m_bounds;
    QMetaObject::Connection m_eachFrame;
};

/// The item's rectangle in the coordinates of the outermost skin, which the screen's density does not affect.
QRectF boundsInWindow(const QQuickItem& item);

} // namespace tamo
