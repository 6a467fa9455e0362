/*
 * Runs the video overlay inside the real stage, with a scripted player and a hand-moved clock in
 * place of real video and time. A test opens a guide with begin, lets it play, then stalls the
 * player or raises events on the bus and looks at the overlay after a chosen delay. The buffering
 * mark and the big play button both wait for VideoOverlay::SHOW_DELAY, so the tests look on either
 * side of it.
 */
#include "model/structure/InstructionVO.h"
#include "playback/PreviewEvent.h"
#include "support/platform/ScriptedVideoPlayer.h"
#include "support/playback/PlaybackRig.h"
#include "support/playback/VideoRig.h"
#include "views/stage/MediaViewContainer.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace tamo {
namespace {

using namespace guide;

/// The real stage over a step whose one instruction holds video 7, and a step whose instruction begins
/// where no video of the first reaches.
class VideoOverlayTest : public testing::Test, protected PlaybackRig {
protected:
    VideoOverlayTest()
    {
        actAsLoader();
        actAsTrail();
        videos.addVideo(7);
    }

    void begin(Elements media, int duration)
    {
        open(project({step(1).next(3).with({instruction(2, 0, duration).with(std::move(media))}),
                      step(3).with({instruction(4, 2000, 1000)})}));
        show(1);
    }

    ScriptedVideoPlayer& player() const { return *players.player("7.mp4"); }
    VideoOverlay& overlay() { return *stage.videoOverlay(); }

    // Keep players above videos: members are built in the order of declaration, and videos is
    // handed players.
    ScriptedVideoPlayerMaker players{scheduler};
    VideoRig videos{*this, players};
    MediaViewContainer stage{bus, scheduler, playback, objects.library, device};
};

TEST_F(VideoOverlayTest, TheBufferingMarkShowsOnlyForAStallThatLastsAndTellsTheWholePercent)
{
    begin({video(7, 0, 59'000)}, 60'000);
    playFor(2s);

    player().stall();
    // 700 ms falls short of the 750 ms delay, and the resume calls the pending mark off, so a
    // further second brings nothing.
    scheduler.advance(700ms);
    EXPECT_FALSE(overlay().isVideoPaused());
    player().resume();
    scheduler.advance(1s);
    EXPECT_FALSE(overlay().isVideoPaused()) << "it played again in time";

    player().stall();
    scheduler.advance(VideoOverlay::SHOW_DELAY);
    EXPECT_TRUE(overlay().isVideoPaused());
    // The fraction is cut off, not rounded: 42.9 reads as 42%. At 100 the text goes away although
    // the mark has not been taken down yet.
    bus.raise(TamoVideoEvent::VIDEO_BUFFERING_PROGRESS, {&videos.display(7), 42.9});
    EXPECT_EQ(overlay().loadingProgress(), "42%");
    bus.raise(TamoVideoEvent::VIDEO_BUFFERING_PROGRESS, {&videos.display(7), 100});
    EXPECT_EQ(overlay().loadingProgress(), "");

    player().resume();
    scheduler.advance(1s);
    EXPECT_FALSE(overlay().isVideoPaused());
}

TEST_F(VideoOverlayTest, TheBigPlayButtonWaitsAtTheEndAndAnInstructionChangeHidesItUntilItsTimeComes)
{
    begin({video(7, 0, 1000)}, 1000);
    playFor(2s);
    ASSERT_TRUE(playback.hasReachedEndOfStep());
    scheduler.advance(VideoOverlay::SHOW_DELAY);
    ASSERT_TRUE(overlay().showsPlayButton());
    overlay().clickPlayButton();
    EXPECT_FALSE(overlay().showsPlayButton());
    scheduler.advance(200ms);
    EXPECT_TRUE(videos.display(7).playing()) << "the click restarted the video";

    // Armed again, it shows after the delay.
    bus.raise(PreviewEvent::PLAYING_COMPLETE);
    scheduler.advance(VideoOverlay::SHOW_DELAY - 10ms);
    EXPECT_FALSE(overlay().showsPlayButton());
    scheduler.advance(10ms);
    EXPECT_TRUE(overlay().showsPlayButton());

    // An instruction that the video does not reach hides it at once and stops the video, and the pending
    // show still comes 750 ms after the arming.
    bus.raise(PreviewEvent::PLAYING_COMPLETE);
    scheduler.advance(100ms);
    // Instruction 4 starts at 2000 ms, while video 7 ends at 1000 ms.
    bus.raise(PreviewEvent::CHANGING_INSTRUCTION, {.newInstruction = &get<InstructionVO>(4)});
    EXPECT_FALSE(overlay().showsPlayButton());
    scheduler.advance(100ms);
    EXPECT_FALSE(videos.display(7).playing());
    // 100 + 100 + (750 - 200) ms make 750 since the arming: the change of instruction hid the
    // button without restarting or cancelling the wait.
    scheduler.advance(VideoOverlay::SHOW_DELAY - 200ms);
    EXPECT_TRUE(overlay().showsPlayButton());
}

} // namespace
} // namespace tamo
