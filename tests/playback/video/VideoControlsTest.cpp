/*
 * Works the video controls as a mouse or a finger would and checks when they show, what they do to
 * the player and which presses count. Most behaviour depends on the step having ended, which tests
 * reach through playback.toEnd() or by arriving at the end. Simulated time matters twice over, for
 * the timer that hides the controls and for the gate that refuses touch presses in quick
 * succession.
 */
#include "VideoStepFixture.h"

#include <string_view>
#include <tuple>

namespace tamo {

namespace {

using namespace guide;
using namespace std::chrono_literals;

using VideoControlsTest = VideoStepFixture;

TEST_F(VideoControlsTest, FollowThePointerOnlyAtTheEndOfTheStep)
{
    begin({video(7, 0, 60'000)});
    VideoControls& controls = *display().controls();
    controls.setHovered(true);
    EXPECT_FALSE(controls.isVisible());

    playback.toEnd();
    controls.setHovered(false);
    controls.setHovered(true);
    // With a mouse, a press on the picture does not hide the controls, and ten seconds under the
    // pointer do not use up their time. The three seconds count from the moment the pointer
    // leaves.
    controls.pressPicture();
    scheduler.advance(10s);
    controls.setHovered(false);
    scheduler.advance(2999ms);
    EXPECT_TRUE(controls.isVisible());
    scheduler.advance(1ms);
    EXPECT_FALSE(controls.isVisible());
}

TEST_F(VideoControlsTest, ComeAtTheEndOfTheStepUnderAPointerThatRestsOnTheVideo)
{
    begin({video(7, 0, 60'000)});
    VideoControls& controls = *display().controls();
    controls.setHovered(true);
    // The pointer does not move again after this, so the end of the step itself has to bring the
    // controls up.
    playback.toEnd();
    EXPECT_TRUE(controls.isVisible());
}

TEST_F(VideoControlsTest, AreToggledByTapsThatPassTheClickGate)
{
    device.touch = true;
    begin({video(7, 0, 60'000)});
    VideoControls& controls = *display().controls();
    const auto isVisibleAfterTap = [&](Milliseconds delay) {
        scheduler.advance(delay);
        controls.pressPicture();
        return controls.isVisible();
    };
    // While the step is still running a tap does not show the controls, even with the gate open.
    EXPECT_FALSE(isVisibleAfterTap(1s));

    playback.toEnd();
    EXPECT_TRUE(isVisibleAfterTap(1s));
    // This tap comes 100 ms after the last and is refused, so the controls stay. The next one, a
    // second later, hides them.
    EXPECT_TRUE(isVisibleAfterTap(100ms));
    EXPECT_FALSE(isVisibleAfterTap(1s));
    EXPECT_TRUE(isVisibleAfterTap(1s));

    // A held thumb keeps them from the big play button, but not from their timer.
    scheduler.advance(1s);
    controls.pressScrubBar(0.5, true);
    display().hideControls();
    EXPECT_TRUE(controls.isVisible());
    scheduler.advance(3s);
    EXPECT_FALSE(controls.isVisible());
}

TEST_F(VideoControlsTest, WorkThePlayerAndLeaveTheClockAlone)
{
    players.scripts["7.mp4"].duration = 1h + 2min + 10s;
    begin({video(7, 0, 60'000)}, 60'000, Arrival::AtEnd);
    scheduler.advance(1s);
    VideoControls& controls = *display().controls();
    EXPECT_EQ(controls.durationText(), "1:02:10");

    // The duration is 3730 s, so a tenth is 373 s, or 6:13. Two seconds of playing make 6:15, and
    // the two seconds after the second toggle add nothing because the player is paused.
    controls.pressScrubBar(0.1, false);
    controls.releaseThumb();
    EXPECT_DOUBLE_EQ(controls.playedFraction(), 0.1);
    controls.togglePlaying();
    scheduler.advance(2s);
    controls.togglePlaying();
    scheduler.advance(2s);
    EXPECT_EQ(controls.currentTimeText(), "6:15");

    // A press beyond the bar's end takes the video to its end, from where playing starts over at
    // 0:00. The clock stays at the end of the step throughout.
    controls.pressScrubBar(1.2, false);
    controls.togglePlaying();
    EXPECT_TRUE(controls.isPlaying());
    EXPECT_EQ(controls.currentTimeText(), "0:00");
    EXPECT_EQ(playback.playState(), PlaybackStates::END);
}

TEST_F(VideoControlsTest, OnlyAFingerOnTheThumbHoldsIt)
{
    begin({video(7, 0, 60'000)}, 60'000, Arrival::AtEnd);
    VideoControls& controls = *display().controls();
    for (const auto& [touch, isOnThumb, holds] :
         {std::tuple{true, true, true}, {true, false, false}, {false, true, false}}) {
        device.touch = touch;
        // Lets the click gate open again, since the touch cases press one after the other.
        scheduler.advance(1s);
        controls.pressScrubBar(0.5, isOnThumb);
        // Scrubbing begins with each of these presses, but dragging needs both touch and the
        // thumb. Releasing ends the two together.
        EXPECT_EQ(controls.draggingThumb(), holds) << "touch " << touch << ", on the thumb " << isOnThumb;
        EXPECT_TRUE(controls.isScrubbing());
        controls.releaseThumb();
        EXPECT_FALSE(controls.draggingThumb() || controls.isScrubbing());
    }
}

TEST_F(VideoControlsTest, OnTouchEveryPressOnThePlayerRenewsTheClickGateAndCountsOnlyPastIt)
{
    device.touch = true;
    begin({video(7, 0, 60'000)}, 60'000, Arrival::AtEnd);
    VideoControls& controls = *display().controls();
    // Performs one press and tells whether it changed what a user can see or hear. No time passes
    // between the two readings, so a playing video cannot alter the played fraction by itself.
    const auto changes = [&](const char* part) {
        const auto state = [&] {
            return std::tuple{controls.isPlaying(), controls.isFullScreen(), controls.playedFraction(),
                              controls.volume(), controls.isVisible()};
        };
        const auto before = state();
        // The target lies on the other side of the middle, so a press that counts is bound to
        // change the value.
        const double elsewhere = controls.playedFraction() < 0.5 ? 0.75 : 0.25;
        if (part == std::string_view("play")) {
            controls.pressControls();
            controls.togglePlaying();
        } else if (part == std::string_view("full screen")) {
            controls.pressControls();
            controls.toggleFullScreen();
        } else if (part == std::string_view("scrub bar")) {
            controls.pressScrubBar(elsewhere, false);
            controls.releaseThumb();
        } else if (part == std::string_view("volume bar")) {
            controls.pressVolumeBar(controls.volume() < 0.5 ? 0.75 : 0.25);
        } else {
            controls.pressPicture();
        }
        return state() != before;
    };
    // Each press is timed from the one before, which renewed the gate whether it counted or not.
    const std::tuple<Milliseconds, const char*, bool> presses[] = {
        {1s, "play", true},           {300ms, "play", false},      {300ms, "full screen", false},
        {600ms, "full screen", true}, {100ms, "scrub bar", false}, {600ms, "scrub bar", true},
        {100ms, "volume bar", false}, {600ms, "volume bar", true}, {100ms, "picture", false},
    };
    // The refused press at 300 ms renews the gate, so the next one is refused too, although 600 ms
    // have gone by since the last that counted. After a further 600 ms without a press, full
    // screen gets through.
    for (const auto& [delay, part, counts] : presses) {
        scheduler.advance(delay);
        EXPECT_EQ(changes(part), counts) << part << " after " << delay.count() << " ms";
    }
}

} // namespace

} // namespace tamo
