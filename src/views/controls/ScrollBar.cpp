#include "views/controls/ScrollBar.h"

#include <algorithm>

namespace tamo {

namespace {
constexpr qreal MIN_THUMB_LENGTH = 20;
}

ScrollBar::ScrollBar(QQuickItem* parent)
    : Button(parent)
{
    setKeepMouseGrab(true);
}

qreal ScrollBar::thumbLength() const
{
    if (isInactive())
        return trackLength();
    return std::min(trackLength(),
                    std::max(MIN_THUMB_LENGTH, trackLength() * m_viewportLength / m_contentLength));
}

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

    const qreal fromThumb = along(event->position() - thumb().topLeft());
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

    const qreal travel = trackLength() - thumbLength();
    if (m_grip && travel > 0)
        moveTo((along(event->position()) - *m_grip) / travel * maximum());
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
