#pragma once

#include "core/Subscription.h"

#include <QQuickItem>

namespace tamo {

/// Gives its area a tooltip, unless the text is empty. All input passes through it.
class ToolTipArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)

public:
    using QQuickItem::QQuickItem;

signals:
    void textChanged();

protected:
    void classBegin() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void offerAt(QPointF pointer);

    QString m_text;
    QPointF m_pointer;
    Subscription m_offer;
};

} // namespace tamo
