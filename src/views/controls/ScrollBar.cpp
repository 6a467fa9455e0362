/*
 * Computes the thumb from the content, viewport and value, and turns presses and drags into
 * requests for a new value. The bar does not change its value itself: the thumb moves once the
 * owner sets the property. Pointer handlers run the base button's handling, where there is some,
 * then record the pointer and refresh the states of track and thumb.
 */
#include "views/controls/ScrollBar.h"

#include "core/Assign.h"

#include <algorithm>

namespace tamo {

namespace {
constexpr qreal MIN_THUMB_LENGTH = 20;
}

ScrollBar::ScrollBar(QQuickItem* parent)
    : Button(parent)
{
    // Keeps an ancestor such as a Flickable from taking over the drag.
    setKeepMouseGrab(true);
    // A thumb that moves under a resting pointer can change which part is hovered.
    connect(this, &ScrollBar::thumbChanged, this, &ScrollBar::updatePartStates);
    connect(this, &QQuickItem::enabledChanged, this, &ScrollBar::updatePartStates);
}

// The thumb's share of the track equals the visible share of the content: a track of 200 with 100
// of 400 visible gives 50. The minimum keeps it easy to take, but the track's length is the final
// limit.
qreal ScrollBar::thumbLength() const
{
    if (isInactive())
        return trackLength();
    return std::min(trackLength(),
                    std::max(MIN_THUMB_LENGTH, trackLength() * m_viewportLength / m_contentLength));
}

// Spreads the value over the room the thumb leaves free. In that example the value runs to 300, so
// 150 puts the thumb at 0.5 * (200 - 50) = 75.
QRectF ScrollBar::thumb() const
{
    const qreal fraction = isInactive() ? 0 : std::clamp(m_value / maximum(), 0.0, 1.0);
    const qreal start = fraction * (trackLength() - thumbLength());
    if (m_orientation == Qt::Vertical)
        return {0, start, width(), thumbLength()};
    return {start, 0, thumbLength(), height()};
}

void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    Button::mousePressEvent(event);
    m_pointer = event->position();
    // Fixed before any paging below, which may move the thumb under the pointer.
    m_pressedPart = partAt(m_pointer);
    updatePartStates();

    const qreal fromThumb = along(event->position() - thumb().topLeft());
    // Stays empty after a press on the track, so dragging on from there does not scroll.
    m_grip.reset();
    if (fromThumb < 0)
        moveTo(m_value - m_viewportLength);
    else if (fromThumb > thumbLength())
        moveTo(m_value + m_viewportLength);
    else
        m_grip = fromThumb;
}

void ScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    Button::mouseMoveEvent(event);
    m_pointer = event->position();
    updatePartStates();

    const qreal travel = trackLength() - thumbLength();
    // The inverse of thumb(): taken at 10 and dragged to 85, the thumb asks for (85 - 10) / 150 *
    // 300 = 150. A thumb that fills the track has no travel to divide by.
    if (m_grip && travel > 0)
        moveTo((along(event->position()) - *m_grip) / travel * maximum());
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    Button::mouseReleaseEvent(event);
    m_pressedPart = Part::None;
    // A finger that lifts leaves nothing under it.
    if (!acceptHoverEvents())
        m_pointer.reset();
    updatePartStates();
}

void ScrollBar::mouseUngrabEvent()
{
    Button::mouseUngrabEvent();
    m_pressedPart = Part::None;
    updatePartStates();
}

void ScrollBar::hoverEnterEvent(QHoverEvent* event)
{
    Button::hoverEnterEvent(event);
    m_pointer = event->position();
    updatePartStates();
}

void ScrollBar::hoverMoveEvent(QHoverEvent* event)
{
    m_pointer = event->position();
    updatePartStates();
}

void ScrollBar::hoverLeaveEvent(QHoverEvent* event)
{
    Button::hoverLeaveEvent(event);
    // During a press the pointer is still needed to tell Down from Over.
    if (!isPressed())
        m_pointer.reset();
    updatePartStates();
}

ScrollBar::Part ScrollBar::partAt(std::optional<QPointF> point) const
{
    if (!point || !contains(*point))
        return Part::None;
    return thumb().contains(*point) && !isInactive() ? Part::Thumb : Part::Track;
}

Button::SkinState ScrollBar::stateOf(Part part) const
{
    if (!isEnabled())
        return SkinState::Disabled;
    // While one part is held, the other stays Up even with the pointer on it. The held part is
    // Down under the pointer and Over once the pointer has left it.
    if (m_pressedPart != Part::None && isPressed()) {
        if (m_pressedPart != part)
            return SkinState::Up;
        return partAt(m_pointer) == part ? SkinState::Down : SkinState::Over;
    }
    return partAt(m_pointer) == part ? SkinState::Over : SkinState::Up;
}

void ScrollBar::updatePartStates()
{
    // Assigned on its own line so that both states are updated before the single signal.
    const bool hasTrackChanged = assign(m_trackState, stateOf(Part::Track));
    if (assign(m_thumbState, stateOf(Part::Thumb)) || hasTrackChanged)
        emit partStatesChanged();
}

void ScrollBar::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Button::geometryChange(newGeometry, oldGeometry);
    emit thumbChanged();
}

void ScrollBar::moveTo(qreal value)
{
    if (!isInactive())
        emit moved(std::clamp(value, 0.0, maximum()));
}

} // namespace tamo
