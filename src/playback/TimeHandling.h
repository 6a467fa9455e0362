#pragma once

#include "core/Timer.h"

#include <QObject>

namespace tamo {

/// The clock of the step being played. It follows the time that really passes, keeps it between the start
/// time and the full time, and stops when it lands on the full time.
class TimeHandling final : public QObject {
    Q_OBJECT

public:
    /// The time between two ticks.
    static constexpr Milliseconds DELAY{20};
    static constexpr Milliseconds START_DELAY{100};

    explicit TimeHandling(Scheduler& scheduler);

    bool isPlaying() const { return m_timer.isRunning(); }

    int startTime() const { return m_startTime; }
    /// Also moves the clock to that time.
    void setStartTime(int time);

    /// The last millisecond of the step; it lies before the start time when the step is empty.
    int fullTime() const { return m_fullTime; }
    void setFullTime(int time) { m_fullTime = time; }

    int currentTime() const { return m_currentTime; }
    /// Announces the time reached, changed or not, and completion whenever that is the full time.
    void setCurrentTime(qint64 time);
    void resetCurrentTime() { setCurrentTime(m_startTime); }

    /// The clock plays once the start delay is over.
    void start();
    /// Halts a playing clock. A start that is still waiting out its delay goes ahead.
    void pause();
    /// Calls off a start that is still waiting out its delay.
    void cancelStart() { m_startTimer.stop(); }

signals:
    void currentTimeSet(int time);
    void playingComplete();
    void started();
    void paused();

private:
    void beginPlaying();
    void tick();

    Scheduler& m_scheduler;
    int m_startTime = 0;
    int m_currentTime = 0;
    int m_fullTime = 0;
    Milliseconds m_lastTime{0};
    Timer m_startTimer;
    Timer m_timer;
};

} // namespace tamo
