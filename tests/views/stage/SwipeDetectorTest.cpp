/*
 * Plays presses and releases into a SwipeDetector by hand and compares or counts the events it
 * emits. Time passes only when a test advances the ManualScheduler, so the length of a press is
 * exact to the millisecond. The device's touch flag has to be true for a swipe to come out. A
 * release is measured against the latest press, and a release or a disarm uses that press up.
 */
#include "views/stage/SwipeDetector.h"

#include "support/core/ManualScheduler.h"
#include "support/platform/FakeDevice.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace tamo {
namespace {

struct Gesture {
    const char* what;
    QPointF from;
    QPointF to;
    Milliseconds held;
    // Empty when the gesture must not count as a swipe.
    std::vector<SwipeEvent> swipes;
};

TEST(SwipeDetectorTest, AQuickLongSwipeIsNamedForTheSideThatItBringsIntoView)
{
    using enum SwipeEvent;
    // The later rows pin the limits: 999 ms still counts and 1000 ms does not, and exactly 200 is
    // too short, so 200 across and 300 down reads as a vertical swipe. With 300 both ways the
    // horizontal one wins.
    const Gesture gestures[] = {
        {"to the right", {100, 300}, {350, 300}, 300ms, {LEFT}},
        {"to the left", {350, 300}, {100, 300}, 300ms, {RIGHT}},
        {"down", {300, 100}, {300, 350}, 300ms, {UP}},
        {"up", {300, 350}, {300, 100}, 300ms, {DOWN}},
        {"just in time", {100, 300}, {350, 300}, 999ms, {LEFT}},
        {"too slow", {100, 300}, {900, 300}, 1000ms, {}},
        {"too short", {100, 300}, {300, 420}, 300ms, {}},
        {"exactly 200 across, and far down", {100, 100}, {300, 400}, 300ms, {UP}},
        {"far both ways", {100, 100}, {400, 400}, 300ms, {LEFT}},
    };
    for (const Gesture& gesture : gestures) {
        ManualScheduler scheduler;
        FakeDevice device;
        device.touch = true;
        SwipeDetector detector(scheduler, device);
        QSignalSpy swiped(&detector, &SwipeDetector::swiped);

        detector.handleDownEvent(gesture.from);
        scheduler.advance(gesture.held);
        detector.handleUpEvent(gesture.to);
        // A touch comes as a touch and as a mouse, and so is released twice.
        detector.handleUpEvent(gesture.to);

        std::vector<SwipeEvent> swipes;
        for (const QList<QVariant>& arguments : swiped)
            swipes.push_back(arguments.at(0).value<SwipeEvent>());
        EXPECT_EQ(swipes, gesture.swipes) << gesture.what;
    }
}

TEST(SwipeDetectorTest, TheLatestPressCountsAndNothingIsSwipedWithoutTouch)
{
    ManualScheduler scheduler;
    FakeDevice device;
    device.touch = true;
    SwipeDetector detector(scheduler, device);
    QSignalSpy swiped(&detector, &SwipeDetector::swiped);

    detector.handleDownEvent({100, 100});
    scheduler.advance(900ms);
    detector.handleDownEvent({300, 100});
    scheduler.advance(900ms);
    // This comes 1800 ms after the first press but 900 ms after the second, so it is in time only
    // if the second press replaced the first.
    detector.handleUpEvent({600, 100});
    EXPECT_EQ(swiped.count(), 1);

    detector.handleDownEvent({100, 100});
    detector.disarm();
    detector.handleUpEvent({600, 100});
    EXPECT_EQ(swiped.count(), 1);

    device.touch = false;
    detector.handleDownEvent({100, 100});
    detector.handleUpEvent({600, 100});
    EXPECT_EQ(swiped.count(), 1);
}

} // namespace
} // namespace tamo
