#pragma once

#include "views/controls/Button.h"

#include <optional>

namespace tamo {

/// The behaviour of a scroll bar: dragging the thumb scrolls, and a press on the track turns a page.
/// It only asks for a new `value`; whoever holds the content moves it and the bar follows.
class ScrollBar : public tamo::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qt::Orientation orientation MEMBER m_orientation NOTIFY thumbChanged)
    Q_PROPERTY(qreal contentLength MEMBER m_contentLength NOTIFY thumbChanged)
    Q_PROPERTY(qreal viewportLength MEMBER m_viewportLength NOTIFY thumbChanged)
    Q_PROPERTY(qreal value MEMBER m_value NOTIFY thumbChanged)
    Q_PROPERTY(bool inactive READ isInactive NOTIFY thumbChanged)
    Q_PROPERTY(QRectF thumb READ thumb NOTIFY thumbChanged)

public:
    explicit ScrollBar(QQuickItem* parent = nullptr);

    /// There is nothing to scroll.
    bool isInactive() const { return maximum() <= 0; }
    QRectF thumb() const;

signals:
    void thumbChanged();
    void moved(qreal value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    qreal maximum() const { return m_contentLength - m_viewportLength; }
    qreal along(QPointF point) const { return m_orientation == Qt::Vertical ? point.y() : point.x(); }
    qreal trackLength() const { return along({width(), height()}); }
    qreal thumbLength() const;
    void moveTo(qreal value);

    Qt::Orientation m_orientation = Qt::Vertical;
    qreal m_contentLength = 0;
    qreal m_viewportLength = 0;
    qreal m_value = 0;
    /// Where the thumb was taken, measured from its start.
    std::optional<qreal> m_grip;
};

} // namespace tamo
