/*
 * Keeps the scroll position within the content when the view or content changes size or the wheel
 * turns, and tells listeners when it moves. A position given to follow is taken as it is and emits
 * scrolled without scrollRequested.
 */
#include "views/systemsteps/outline/OutlineViewport.h"

#include "core/Assign.h"

#include <algorithm>

namespace tamo {

void OutlineViewport::setHeight(int height)
{
    if (!assign(m_height, height))
        return;
    emit heightChanged();
    scrollTo(m_scrollPosition);
}

void OutlineViewport::setContentSize(QSize size)
{
    if (!assign(m_contentSize, size))
        return;
    scrollTo(m_scrollPosition);
    emit contentSizeChanged();
}

void OutlineViewport::scrollTo(qreal position)
{
    if (!assign(m_scrollPosition, clamped(position)))
        return;
    emit scrollRequested();
    emit scrolled();
}

void OutlineViewport::turnWheel(int delta)
{
    scrollTo(m_scrollPosition + (delta > 0 ? -WHEEL_DELTA : WHEEL_DELTA));
}

void OutlineViewport::follow(qreal position)
{
    if (assign(m_scrollPosition, position))
        emit scrolled();
}

qreal OutlineViewport::clamped(qreal position) const
{
    // Content 500 high in a view of 400 allows 0 to 100. The inner maximum gives 0 for shorter
    // content, as std::clamp needs ordered bounds.
    return std::clamp<qreal>(position, 0, std::max(0, m_contentSize.height() - m_height));
}

} // namespace tamo
