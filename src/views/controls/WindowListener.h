#pragma once

#include <QPointer>
#include <QQuickItem>

namespace tamo {

/// An item that hears the events of its window, in eventFilter(), before any item does. It only listens:
/// every event still reaches its own target.
class WindowListener : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QQuickItem::QQuickItem;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QPointer<QQuickWindow> m_window;
};

} // namespace tamo
