/*
 * Pairs a press with the next release and reports a swipe if the way between them was long and
 * quick enough.
 */
#include "views/stage/SwipeDetector.h"

#include "platform/device/Device.h"

#include <cmath>
#include <utility>

namespace tamo {

SwipeDetector::SwipeDetector(const Scheduler& scheduler, const Device& device)
    : m_scheduler(scheduler)
    , m_device(device)
{
}

void SwipeDetector::handleDownEvent(QPointF point)
{
    if (m_device.hasTouch())
        m_touchDown = {m_scheduler.elapsed(), point};
}

void SwipeDetector::handleUpEvent(QPointF point)
{
    // The press is used up even when the swipe fails.
    const std::optional<TouchDown> touchDown = std::exchange(m_touchDown, std::nullopt);
    if (!touchDown || m_scheduler.elapsed() - touchDown->time >= MAX_SWIPE_TIME)
        return;

    const QPointF way = point - touchDown->point;
    // Sideways is tested first: a way of (250, 300) gives LEFT, and exactly 200 is too short.
    if (std::abs(way.x()) > MIN_SWIPE_DISTANCE)
        emit swiped(way.x() > 0 ? SwipeEvent::LEFT : SwipeEvent::RIGHT);
    else if (std::abs(way.y()) > MIN_SWIPE_DISTANCE)
        emit swiped(way.y() > 0 ? SwipeEvent::UP : SwipeEvent::DOWN);
}

} // namespace tamo
