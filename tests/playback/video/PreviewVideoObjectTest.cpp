/*
 * Checks that a video on the stage keeps step with the playback clock while the clock runs,
 * pauses, skips and waits. A test opens a step with begin() and moves simulated time through the
 * scheduler, which drives clock and scripted player alike. It then compares the player's position
 * with the time that the video should have reached.
 */
#include "VideoStepFixture.h"

namespace tamo {

namespace {

using namespace guide;
using namespace std::chrono_literals;

using PreviewVideoObjectTest = VideoStepFixture;

constexpr int MAX_DRIFT = 400;

TEST_F(PreviewVideoObjectTest, FollowsTheClockThroughPlayPauseAndSkips)
{
    begin({video(7, 0, 60'000)});
    scheduler.advance(3s);
    EXPECT_TRUE(isClockRunning());
    EXPECT_FALSE(player().isMuted());
    EXPECT_NEAR(position(), playback.currentTime(), MAX_DRIFT);
    // Drift within the limit is left alone, so a plain run needs no seek.
    EXPECT_EQ(player().seekCount(), 0);

    playback.pause();
    EXPECT_FALSE(player().isRunning());
    playback.skipForward();
    EXPECT_EQ(position(), playback.currentTime());
    scheduler.advance(1s);
    EXPECT_FALSE(isClockRunning() || player().isRunning());

    playFor(2s);
    playback.skipBack();
    scheduler.advance(2s);
    EXPECT_NEAR(position(), playback.currentTime(), MAX_DRIFT);
    // One seek for each skip; pausing and playing on add none.
    EXPECT_EQ(player().seekCount(), 2);
}

TEST_F(PreviewVideoObjectTest, RunsOnlyInItsWindowAndStandsStillInAPauseEffect)
{
    begin({video(7, 2000, 6000).with({effect(9, "pause", 4000, 2000)})});
    // The window runs from 2000 to 8000 and the effect holds the picture from 4000 to 6000. At
    // 7000 the video has thus played 7000 - 2000 - 2000 = 3000. Times must ascend, because the
    // loop plays the difference.
    const std::tuple<int, int, bool> moments[] = {
        {1900, 0, false}, {3000, 1000, true}, {5900, 2000, false}, {7000, 3000, true}, {9000, 4000, false}};
    for (const auto& [time, expectedPosition, isRunning] : moments) {
        playFor(Milliseconds(time - playback.currentTime()));
        EXPECT_NEAR(position(), expectedPosition, 100) << time;
        EXPECT_EQ(player().isRunning(), isRunning) << time;
    }
}

TEST_F(PreviewVideoObjectTest, AsksForFramesInTheScreensPixelsThatTheyTakeOnTheStage)
{
    begin({video(7, 0, 60'000).set("width", 1280).set("height", 720)});
    playback.mediaGroup().setSize({640, 480});
    EXPECT_TRUE(player().shownSize().isEmpty());

    videos.object(7).setPixelRatio(1.5);
    // At half size the picture is 640 by 360, and the ratio of 1.5 makes that 960 by 540.
    EXPECT_EQ(player().shownSize(), QSize(960, 540));
    playback.mediaGroup().setSize({320, 480});
    EXPECT_EQ(player().shownSize(), QSize(480, 270));

    VideoControls& controls = *display().controls();
    controls.toggleFullScreen();
    EXPECT_TRUE(player().shownSize().isEmpty());
    controls.toggleFullScreen();
    EXPECT_EQ(player().shownSize(), QSize(480, 270));
}

TEST_F(PreviewVideoObjectTest, PausesAVideoThatWasStillStartingWhenTheClockPaused)
{
    begin({video(7, 1000, 9000)});
    playFor(1020ms);
    playback.pause();
    // Twenty milliseconds into its start the player still runs on; the pause takes hold once time
    // advances.
    EXPECT_TRUE(player().isRunning());

    scheduler.advance(2s);
    EXPECT_FALSE(isClockRunning() || player().isRunning());
    EXPECT_LT(position(), MAX_DRIFT);
}

TEST_F(PreviewVideoObjectTest, DoesNotGainOnTheClockWithEachBuffering)
{
    begin({video(7, 0, 60'000)});
    for (int round = 0; round < 6; ++round) {
        scheduler.advance(1s);
        EXPECT_NEAR(position(), playback.currentTime(), MAX_DRIFT) << round;
        player().stall();
        scheduler.advance(1s);
        player().resume();
    }
}

TEST_F(PreviewVideoObjectTest, PlaysAgainAfterAForcedPauseDuringItsStart)
{
    begin({video(7, 1000, 9000)});
    playFor(1020ms);
    display().forcePause();
    EXPECT_FALSE(player().isRunning());

    playFor(1s);
    EXPECT_NEAR(position(), 1000, 100);
}

} // namespace

} // namespace tamo
