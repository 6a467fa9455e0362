/*
 * Turns hover events into offers to the shared tooltip, and cancels the current offer when the
 * pointer leaves or the text changes.
 */
#include "views/controls/ToolTipArea.h"

#include "views/controls/BoundsTracker.h"
#include "views/controls/SkinContext.h"

namespace tamo {

void ToolTipArea::classBegin()
{
    QQuickItem::classBegin();
    // With a touch screen no hover events arrive, so no offer is made.
    setAcceptHoverEvents(!SkinContext::of(*this).hasTouch());
    connect(this, &ToolTipArea::textChanged, this, [this] { m_offer.cancel(); });
}

void ToolTipArea::hoverEnterEvent(QHoverEvent* event)
{
    // Ignoring the event lets it go on to the items beneath.
    event->ignore();
    offerAt(event->position());
}

void ToolTipArea::hoverMoveEvent(QHoverEvent* event)
{
    event->ignore();
    // Qt repeats the last position with every frame that it draws.
    if (event->position() != m_pointer)
        offerAt(event->position());
}

void ToolTipArea::hoverLeaveEvent(QHoverEvent*)
{
    m_offer.cancel();
}

void ToolTipArea::offerAt(QPointF pointer)
{
    m_pointer = pointer;
    // The bounds give the item's corner in the window, to which the pointer's position within the
    // item is added.
    if (!m_text.isEmpty() && isEnabled())
        m_offer = SkinContext::of(*this).toolTip().offer(m_text, boundsInWindow(*this).topLeft() + m_pointer);
}

} // namespace tamo
