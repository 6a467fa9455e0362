/*
 * Runs the step's clock on two timers: the first waits out the start delay once, the second then
 * ticks repeatedly. Each tick adds the time that has passed through setCurrentTime, which keeps
 * the range and ends playback.
 */
#include "playback/TimeHandling.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace tamo {

TimeHandling::TimeHandling(Scheduler& scheduler)
    : m_scheduler(scheduler)
    , m_startTimer(scheduler, START_DELAY, [this] { beginPlaying(); })
    , m_timer(scheduler, DELAY, std::bind_front(&TimeHandling::tick, this), Timer::Mode::Repeating)
{
}

void TimeHandling::setStartTime(int time)
{
    m_startTime = time;
    resetCurrentTime();
}

void TimeHandling::setCurrentTime(qint64 time)
{
    // This is no std::clamp, because the full time of an empty step lies before its start.
    m_currentTime = time <= m_startTime ? m_startTime : static_cast<int>(std::min<qint64>(time, m_fullTime));
    emit currentTimeSet(m_currentTime);

    if (m_currentTime == m_fullTime) {
        // Stopped first, so the clock no longer plays when completion is announced.
        pause();
        emit playingComplete();
    }
}

void TimeHandling::start()
{
    if (!isPlaying())
        m_startTimer.start();
}

void TimeHandling::pause()
{
    if (!isPlaying())
        return;
    m_timer.stop();
    emit paused();
}

void TimeHandling::beginPlaying()
{
    // Taken afresh, or the first tick would also count the time spent halted.
    m_lastTime = m_scheduler.elapsed();
    m_timer.start();
    emit started();
}

void TimeHandling::tick()
{
    const Milliseconds now = m_scheduler.elapsed();
    // A tick that comes 35 ms after the last moves the clock by 35, not by DELAY.
    const Milliseconds passed = now - std::exchange(m_lastTime, now);
    setCurrentTime(m_currentTime + passed.count());
}

} // namespace tamo
