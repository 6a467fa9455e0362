#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tamo {

/// The nearest time that a step's timeline can hold, for the result of a widened sum.
constexpr int clampedTime(std::int64_t milliseconds)
{
    return static_cast<int>(std::clamp<std::int64_t>(milliseconds, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

/// A stretch of a step's timeline, in milliseconds from its start.
struct Period {
    int startTime = 0;
    int duration = 0;
};

/// An item that takes up a period of a step's timeline.
class IMediaElement {
public:
    explicit IMediaElement(Period period = {})
        : m_period(period)
    {
    }
    virtual ~IMediaElement() = default;

    Period period() const { return m_period; }
    int startTime() const { return m_period.startTime; }
    int duration() const { return m_period.duration; }
    /// The first moment after the period. It does not overflow.
    int endTime() const { return clampedTime(std::int64_t{startTime()} + duration()); }
    bool isActiveAt(int time) const { return startTime() <= time && time < endTime(); }

    void setPeriod(Period period) { m_period = period; }

private:
    Period m_period;
};

} // namespace tamo
