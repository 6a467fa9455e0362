#include "playback/TimeHandling.h"

#include "support/core/ManualScheduler.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace tamo {
namespace {

class TimeHandlingTest : public testing::Test {
protected:
    TimeHandlingTest()
    {
        QObject::connect(&clock, &TimeHandling::currentTimeSet,
                         [this](int time) { trace << QString::number(time); });
        QObject::connect(&clock, &TimeHandling::started, [this] { trace << "start"; });
        QObject::connect(&clock, &TimeHandling::paused, [this] { trace << "pause"; });
        QObject::connect(&clock, &TimeHandling::playingComplete, [this] { trace << "complete"; });
    }

    QString takeTrace() { return std::exchange(trace, {}).join(' '); }

    ManualScheduler scheduler;
    TimeHandling clock{scheduler};
    QStringList trace;
};

TEST_F(TimeHandlingTest, StartsAfterItsDelayFollowsRealTimeAndRestsAtTheEnd)
{
    clock.setFullTime(90);
    clock.start();
    scheduler.advance(99ms);
    clock.start();
    EXPECT_EQ(takeTrace(), "");

    scheduler.advance(21ms);
    clock.start();
    scheduler.stall(35ms);
    scheduler.advance(1s);

    EXPECT_EQ(takeTrace(), "start 20 55 75 90 pause complete");
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(TimeHandlingTest, DoesNotCountTheTimeOfAPause)
{
    clock.setFullTime(1000);
    clock.start();
    scheduler.advance(130ms);
    clock.pause();
    clock.pause();
    EXPECT_TRUE(scheduler.isIdle());

    scheduler.advance(5s);
    clock.start();
    scheduler.advance(120ms);
    EXPECT_EQ(takeTrace(), "start 20 pause start 40");
}

TEST_F(TimeHandlingTest, AWaitingStartSurvivesAPauseButCanBeCalledOff)
{
    clock.setFullTime(1000);
    clock.start();
    clock.cancelStart();
    EXPECT_TRUE(scheduler.isIdle());

    clock.start();
    clock.pause();
    scheduler.advance(100ms);
    EXPECT_EQ(takeTrace(), "start");
}

TEST_F(TimeHandlingTest, KeepsTheTimeWithinTheStepAndCompletesOnEveryLandingAtItsEnd)
{
    const struct {
        int start;
        int full;
        qint64 time;
        const char* trace;
    } cases[] = {
        {100, 299, 50, "100"},           {100, 299, 298, "298"}, {100, 299, 1LL << 40, "299 complete"},
        {100, 100, 100, "100 complete"}, {0, -1, -1, "0"},       {0, -1, 1, "-1 complete"},
    };
    for (const auto& [start, full, time, expected] : cases) {
        clock.setFullTime(full);
        clock.setStartTime(start);
        takeTrace();
        clock.setCurrentTime(time);
        EXPECT_EQ(takeTrace(), expected) << start << ".." << full << " set to " << time;
    }
}

} // namespace
} // namespace tamo
