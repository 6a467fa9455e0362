/*
 * Follows a video display through priming, buffering, playing, seeking and removal. The tests
 * script the player's duration or loading before begin(), move simulated time, and read the
 * outcome from bus notices or from the player itself. The table-driven tests build a new VideoStep
 * for each case, so no position or buffer carries over from one to the next.
 */
#include "VideoStepFixture.h"
#include "support/core/NoticeLog.h"

namespace tamo {

namespace {

using namespace guide;
using namespace std::chrono_literals;
using namespace TamoVideoEvent;
using testing::ElementsAre;

using TamoVideoDisplayTest = VideoStepFixture;

TEST_F(TamoVideoDisplayTest, ReportsTheLifeOfAVideo)
{
    NoticeLog log(bus, VIDEO_ON_SCREEN, VIDEO_OFF_SCREEN, VIDEO_BUFFERING, VIDEO_BUFFERING_STOPPED,
                  VIDEO_BUFFERING_ABANDONED, VIDEO_PLAYING, VIDEO_PAUSED, VIDEO_COMPLETE);
    // The script is set before begin(), which brings the player into being. Five seconds of video
    // in a window of sixty let the video end while the step goes on.
    players.scripts["7.mp4"].duration = 5s;
    begin({video(7, 0, 60'000)});
    scheduler.advance(1s);
    EXPECT_THAT(log.take(),
                ElementsAre("videoOnScreen", "videoBuffering", "videoBufferingStopped", "videoPlaying"));

    scheduler.advance(5s);
    EXPECT_THAT(log.take(), ElementsAre("videoPaused", "videoComplete"));

    // Going back from the ended video plays it again without a new "videoBuffering" notice, as the
    // expected list shows.
    playback.setCurrentTime(1000);
    scheduler.advance(1s);
    show(3);
    EXPECT_THAT(log.take(),
                ElementsAre("videoBufferingStopped", "videoPlaying", "videoPaused", "videoOffScreen"));
    // The player is gone once the deferred work has run, so leaving the step is not enough to
    // check for its removal.
    scheduler.runDeferred();
    EXPECT_EQ(players.player("7.mp4"), nullptr);
}

TEST_F(TamoVideoDisplayTest, PrimesInSilenceWhatMayNotPlayYet)
{
    // Neither video may play at time 0: the window of 7 opens at 5000, and the note of 8 holds it.
    begin({video(7, 5000, 1000), video(8, 0, 9000).note("pause;")});
    // A pause before the first report only puts the priming off.
    display(8).forcePause();
    scheduler.advance(ScriptedVideoPlayer::FRAME_TIME);
    for (const int id : {7, 8})
        EXPECT_TRUE(player(id).isRunning() && player(id).isMuted()) << id;

    scheduler.advance(2s);
    for (const int id : {7, 8}) {
        // Priming ends by pausing and restoring the sound; the position left behind is one frame
        // in, not zero.
        EXPECT_FALSE(player(id).isRunning() || player(id).isMuted()) << id;
        EXPECT_EQ(player(id).position(), ScriptedVideoPlayer::FRAME_TIME) << id;
    }
    EXPECT_TRUE(isClockRunning());
}

TEST(HeldVideoTest, StartsAtTheEndOfTheStepOnlyAsItsNoteSays)
{
    const std::tuple<const char*, Arrival, bool> cases[] = {
        {"play at end;", Arrival::AtStart, true},
        {"play at end;", Arrival::AtEnd, false},
        {"pause;", Arrival::AtStart, false},
        {"", Arrival::AtStart, false},
        {"", Arrival::AtEnd, false},
    };
    for (const auto& [note, arrival, startsByItself] : cases) {
        SCOPED_TRACE(testing::Message() << note << (arrival == Arrival::AtEnd ? " at end" : ""));
        VideoStep step;
        step.players.scripts["7.mp4"].duration = 6s;
        // The step lasts 2000 ms but the video 6 s, so at the end of the step there is still video
        // left to run.
        step.begin({video(7, 0, 2000).note(note)}, 2000, arrival);
        step.scheduler.advance(3s);
        EXPECT_EQ(step.playback.playState(), PlaybackStates::END);
        EXPECT_EQ(step.display().playing(), startsByItself);

        // The big play button goes on from where the video stands, and from its start once it has ended.
        step.display().restartOrPlay();
        // Six seconds are enough to reach the end from wherever the video stood, so both kinds of
        // case arrive at 6000.
        step.scheduler.advance(6s);
        EXPECT_EQ(step.position(), 6000);
        step.display().restartOrPlay();
        step.scheduler.advance(1s);
        EXPECT_EQ(step.position(), 1000);
    }
}

TEST(VideoSeekTest, IsIgnoredCloseByAndLandsEarlierOnATouchDevice)
{
    using enum PlaybackRig::Input;
    // The primed video stands at 40. With a mouse, 289 is 249 away and ignored, while 290 is 250
    // away and taken. On touch, 1039 is still too close at a distance of 999, and a seek to 10'000
    // lands 1500 earlier. The target -5000 also leaves the video at 40.
    const std::tuple<PlaybackRig::Input, int, int> cases[] = {
        {Mouse, 289, 40},  {Mouse, 290, 290},   {Mouse, 10'000, 10'000}, {Mouse, -5000, 40},
        {Touch, 1039, 40}, {Touch, 1500, 1500}, {Touch, 10'000, 8500},
    };
    for (const auto& [input, target, expected] : cases) {
        VideoStep step(input);
        step.begin({video(7, 5000, 1000)});
        step.scheduler.advance(1s);
        step.display().seek(target);
        EXPECT_EQ(step.position(), expected) << target;
    }
}

TEST_F(TamoVideoDisplayTest, LimitsSkipsAndOtherDownloadsUntilItsVideoHasArrived)
{
    QStringList cacheNotices;
    QObject::connect(&videos.cache, &VideoCache::onStageVideoBufferingStarted,
                     [&] { cacheNotices << "started"; });
    QObject::connect(&videos.cache, &VideoCache::onStageVideoBufferingComplete,
                     [&] { cacheNotices << "complete"; });
    players.scripts["7.mp4"] = {.duration = 60s, .loading = VideoScript::Loading::Stalls};
    begin({video(7, 0, 60'000)});
    player().reportLoadedFraction(0.5);
    EXPECT_EQ(display().maxSeekTime(), 0);
    EXPECT_THAT(cacheNotices, ElementsAre("started"));

    player().resume();
    EXPECT_THAT(cacheNotices, ElementsAre("started", "complete"));
    // Half of 60 s is 30'000, and the expected limit stays 5000 short of that. At 0.05 just 3000
    // have arrived, which gives 0 and not a negative time. With the whole video there the margin
    // falls away.
    for (const auto& [fraction, expected] : {std::pair{0.05, 0}, {0.5, 25'000}, {1, 60'000}}) {
        player().reportLoadedFraction(fraction);
        EXPECT_EQ(display().maxSeekTime(), expected);
    }
}

TEST_F(TamoVideoDisplayTest, BuffersLongerAfterAStallButNotBeyondWhatRemains)
{
    double percent = 0;
    const auto watch = bus.subscribe(VIDEO_BUFFERING_PROGRESS,
                                     [&](const Progress& progress) { percent = progress.percentProgress; });
    players.scripts["7.mp4"].duration = 10s;
    begin({video(7, 0, 10'000)});
    scheduler.advance(1s);
    EXPECT_EQ(player().bufferTime(), 2s);

    player().stall(1s);
    EXPECT_EQ(player().bufferTime(), 4s);
    // One second in hand against the new target of four makes 25 percent.
    EXPECT_EQ(percent, 25);

    player().resume();
    player().seek(8s);
    player().stall(2s);
    // At 8 s of 10 only two seconds remain, so the target drops below the usual four. The two
    // seconds in hand exceed 1400 ms, and the percentage stops at 100.
    EXPECT_EQ(player().bufferTime(), 1400ms);
    EXPECT_EQ(percent, 100);
}

} // namespace

} // namespace tamo
