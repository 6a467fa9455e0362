#pragma once

#include <QPointer>
#include <QQuickItem>

namespace tamo {

/// Reports every move of the mouse over its area, whatever lies above or beneath it there. It only listens:
/// the items under the mouse still hover and take its clicks, as if the tracker were not there.
class PointerTracker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

signals:
    /// In the tracker's own coordinates.
    void moved(QPointF position);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickWindow> m_window;
};

} // namespace tamo
