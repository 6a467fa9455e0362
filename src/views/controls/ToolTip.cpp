/*
 * Holds the latest offered text and reveals it once the delay has run out.
 */
#include "views/controls/ToolTip.h"

namespace tamo {

ToolTip::ToolTip(Scheduler& scheduler)
    : m_delay(scheduler, SHOW_DELAY, [this] { emit changed(); })
{
}

Subscription ToolTip::offer(const QString& text, QPointF position)
{
    m_text = text;
    m_position = position;
    m_delay.restart();
    emit changed();

    // An outdated subscription finds a higher count and leaves the newer text alone.
    return Subscription([this, offer = ++m_offerCount] {
        if (offer != m_offerCount)
            return;
        m_text.clear();
        m_delay.stop();
        emit changed();
    });
}

} // namespace tamo
