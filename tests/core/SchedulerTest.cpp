/*
 * Tests the two schedulers and the Timer built on them. ManualScheduler moves its time only by
 * advance, so the exact order and moment of calls can be checked, while EventLoopScheduler runs
 * against real time and is checked only for order and for not being early.
 */
#include "core/EventLoopScheduler.h"
#include "core/Timer.h"
#include "support/core/ManualScheduler.h"
#include "support/core/RealTime.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace tamo {
namespace {

TEST(SchedulerTest, RunsCallsByDueTimeThenInTheOrderOfAskingAndLeavesOutCancelledOnes)
{
    ManualScheduler scheduler;
    std::string trace;
    Subscription doomed;
    Subscriptions calls;
    calls += scheduler.after(20ms, [&] { trace += "c"; });
    calls += scheduler.after(10ms, [&] {
        trace += "a";
        // The doomed call is due at the same 10 ms but was asked for later, so it can still be
        // cancelled here.
        doomed.cancel();
        calls += scheduler.defer([&] { trace += "b"; });
    });
    doomed = scheduler.after(10ms, [&] { trace += "x"; });
    calls += scheduler.after(20ms, [&] { trace += "d"; });

    scheduler.advance(19ms);
    // The deferred b runs within the same advance, though it was asked for only during it. The
    // calls due at 20 ms are still waiting at 19 ms.
    EXPECT_EQ(trace, "ab");
    scheduler.advance(1ms);
    EXPECT_EQ(trace, "abcd");
}

TEST(SchedulerTest, KeepsAReleasedObjectUntilTheEventIsOver)
{
    ManualScheduler scheduler;
    auto object = std::make_shared<int>();
    const std::weak_ptr watched = object;

    // The scheduler now holds the only owning pointer, so the weak one shows exactly when it lets
    // go.
    scheduler.release(std::move(object));
    EXPECT_FALSE(watched.expired());
    scheduler.runDeferred();
    EXPECT_TRUE(watched.expired());
}

TEST(SchedulerTest, OnTheEventLoopAnEarlierCallOvertakesAndNoneRunsEarly)
{
    EventLoopScheduler scheduler;
    std::vector<Milliseconds> delays;
    Subscriptions calls;
    // The call due in an hour is asked for first and must not hold up the others. The wait below
    // ends once those two have run.
    for (const Milliseconds delay : {3'600'000ms, 0ms, 5ms}) {
        calls += scheduler.after(delay, [&, delay] {
            EXPECT_GE(scheduler.elapsed(), delay);
            delays.push_back(delay);
        });
    }

    ASSERT_TRUE(waitUntil([&] { return delays.size() == 2; }));
    EXPECT_THAT(delays, ElementsAre(0ms, 5ms));
}

TEST(TimerTest, StartKeepsTheTimeOfARunningTimerAndRestartDoesNot)
{
    ManualScheduler scheduler;
    std::vector<Milliseconds> timeouts;
    Timer timer(scheduler, 100ms, [&] { timeouts.push_back(scheduler.elapsed()); });

    timer.start();
    scheduler.advance(60ms);
    timer.start();
    scheduler.advance(140ms);
    timer.start();
    scheduler.advance(60ms);
    timer.restart();
    scheduler.advance(1s);

    // The start at 60 ms changes nothing, so the timer fires at 100. Started again at 200 and
    // restarted at 260, it fires at 360, and then no more in the remaining time.
    EXPECT_THAT(timeouts, ElementsAre(100ms, 360ms));
    EXPECT_FALSE(timer.isRunning());
}

TEST(TimerTest, ARepeatingTimerMayBeDestroyedByItsOwnHandler)
{
    ManualScheduler scheduler;
    int count = 0;
    std::unique_ptr<Timer> timer;
    const auto onTimeout = [&] {
        // Resetting also destroys the running handler's owner, so nothing may follow it here. One
        // second would have room for 50 timeouts, but the count stays at 3.
        if (++count == 3)
            timer.reset();
    };
    timer = std::make_unique<Timer>(scheduler, 20ms, onTimeout, Timer::Mode::Repeating);

    timer->start();
    scheduler.advance(1s);

    EXPECT_EQ(count, 3);
    EXPECT_TRUE(scheduler.isIdle());
}

} // namespace
} // namespace tamo
