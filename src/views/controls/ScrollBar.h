#pragma once

#include "views/controls/Button.h"

#include <optional>

namespace tamo {

/// The behaviour of a scroll bar: dragging the thumb scrolls, and a press on the track turns a page.
/// It only asks for a new `value`; whoever holds the content moves it and the bar follows. The track and the
/// thumb, which lies over it, each have a state of their own, as two buttons would.
class ScrollBar : public tamo::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qt::Orientation orientation MEMBER m_orientation NOTIFY thumbChanged)
    Q_PROPERTY(qreal contentLength MEMBER m_contentLength NOTIFY thumbChanged)
    Q_PROPERTY(qreal viewportLength MEMBER m_viewportLength NOTIFY thumbChanged)
    Q_PROPERTY(qreal value MEMBER m_value NOTIFY thumbChanged)
    Q_PROPERTY(bool inactive READ isInactive NOTIFY thumbChanged)
    Q_PROPERTY(QRectF thumb READ thumb NOTIFY thumbChanged)
    Q_PROPERTY(tamo::Button::SkinState trackState READ trackState NOTIFY partStatesChanged)
    Q_PROPERTY(tamo::Button::SkinState thumbState READ thumbState NOTIFY partStatesChanged)

public:
    explicit ScrollBar(QQuickItem* parent = nullptr);

    /// There is nothing to scroll.
    bool isInactive() const { return maximum() <= 0; }
    QRectF thumb() const;
    SkinState trackState() const { return m_trackState; }
    SkinState thumbState() const { return m_thumbState; }

signals:
    void thumbChanged();
    void partStatesChanged();
    void moved(qreal value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    enum class Part { None, Track, Thumb };

    Part partAt(std::optional<QPointF> point) const;
    SkinState stateOf(Part part) const;
    void updatePartStates();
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
    /// Where the pointer is, while it hovers or presses.
    std::optional<QPointF> m_pointer;
    Part m_pressedPart = Part::None;
    SkinState m_trackState = SkinState::Up;
    SkinState m_thumbState = SkinState::Up;
};

} // namespace tamo
