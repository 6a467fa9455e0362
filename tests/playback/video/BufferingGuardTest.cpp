#include "VideoStepFixture.h"
#include "backend/ItemLoadEvent.h"
#include "playback/AutoPausePlaybackEvent.h"
#include "support/core/NoticeLog.h"

namespace tamo {

namespace {

using namespace guide;
using namespace std::chrono_literals;
using Loading = VideoScript::Loading;
using testing::ElementsAre;

class BufferingGuardTest : public VideoStepFixture {
protected:
    BufferingGuardTest()
    {
        QObject::connect(&guard, &BufferingGuard::waitBegan, [this] { showsWait = true; });
        QObject::connect(&guard, &BufferingGuard::waitEnded, [this] { showsWait = false; });
    }

    bool showsWait = false;
};

TEST_F(BufferingGuardTest, HoldsTheClockWhileTheVideoStallsEvenAgainstThePlayButton)
{
    begin({video(7, 1000, 59'000)});
    playFor(3s);
    NoticeLog log(bus, AutoPausePlaybackEvent::PAUSED_FOR_BUFFERING,
                  AutoPausePlaybackEvent::RESUMED_AFTER_BUFFERING);
    player().stall();
    EXPECT_TRUE(showsWait);
    EXPECT_THAT(log.take(), ElementsAre("pausedForBuffering"));
    for (int press = 0; press < 3; ++press)
        playFor(1s);
    EXPECT_NEAR(playback.currentTime(), 3000, 100);

    log.take();
    player().resume();
    scheduler.advance(1s);
    EXPECT_TRUE(isClockRunning());
    EXPECT_FALSE(showsWait);
    EXPECT_THAT(log.take(), ElementsAre("resumedAfterBuffering"));
}

TEST_F(BufferingGuardTest, WaitsForAVideoThatIsStillLoadingOnlyOnceItIsDue)
{
    players.scripts["7.mp4"].loading = Loading::Stalls;
    players.scripts["8.mp4"].loading = Loading::Stalls;
    begin({video(7, 0, 2000), video(8, 5000, 9000)});
    scheduler.advance(10s);
    EXPECT_EQ(playback.currentTime(), 0);

    player(7).resume();
    scheduler.advance(10s);
    EXPECT_EQ(playback.currentTime(), 5000);
    EXPECT_TRUE(showsWait);

    // A skip leaves it behind.
    playback.skipForward();
    scheduler.advance(1s);
    EXPECT_TRUE(isClockRunning());
    EXPECT_FALSE(showsWait);
}

TEST_F(BufferingGuardTest, GoesOnOnlyWhenAllVideosThatAreDuePlay)
{
    begin({video(7, 0, 9000), video(8, 0, 9000)});
    scheduler.advance(1s);
    player(7).stall();
    player(8).stall();
    player(7).resume();
    scheduler.advance(2s);
    EXPECT_FALSE(isClockRunning());

    player(8).resume();
    scheduler.advance(1s);
    EXPECT_TRUE(isClockRunning());
    EXPECT_NEAR(position(7), playback.currentTime(), 400);
}

TEST_F(BufferingGuardTest, OnlyShowsTheWaitOnceTheStepHasReachedItsEnd)
{
    begin({video(7, 0, 5000)}, 5000, Arrival::AtEnd);
    playback.setCurrentTime(1000);
    scheduler.advance(1s);
    display().restartOrPlay();
    player().stall();
    EXPECT_TRUE(showsWait);

    player().resume();
    scheduler.advance(1s);
    EXPECT_FALSE(showsWait || isClockRunning());
}

TEST_F(BufferingGuardTest, GoesOnWhenTheVideoEndsBeforeItIsSeenToMove)
{
    players.scripts["7.mp4"].cutOffAt = 1s;
    begin({video(7, 0, 5000)}, 5000);
    scheduler.advance(980ms);
    player().stall();
    player().resume();
    scheduler.advance(6s);
    EXPECT_EQ(playback.playState(), PlaybackStates::END);
}

TEST(BrokenVideoTest, NeverKeepsTheStepFromItsEnd)
{
    struct Case {
        const char* name;
        int mediaId;
        VideoScript script;
        bool dropsLater;
        int errors;
    };
    const Case cases[] = {
        {"no item", 9, {}, false, 0},
        {"shorter than its window", 7, {.duration = 2s}, false, 0},
        {"too short to be seen to move", 7, {.duration = 80ms}, false, 0},
        {"cut off", 7, {.cutOffAt = 0ms}, false, 0},
        {"fails at once", 7, {.loading = Loading::Fails}, false, 1},
        {"dropped while buffering", 7, {}, true, 1},
    };
    for (const Case& video : cases) {
        SCOPED_TRACE(video.name);
        VideoStep step;
        NoticeLog errors(step.bus, ItemLoadEvent::ITEM_LOAD_ERROR);
        step.players.scripts["7.mp4"] = video.script;
        step.begin({guide::video(video.mediaId, 0, 5000)}, 5000);
        step.scheduler.advance(1s);
        if (video.dropsLater) {
            step.player().stall();
            step.player().fail();
            step.scheduler.advance(1s);
            EXPECT_FALSE(step.isClockRunning()) << "It must not run behind the dialog";
            step.playback.play();
        }
        step.scheduler.advance(5s);
        EXPECT_EQ(step.playback.playState(), PlaybackStates::END);

        step.playback.playFromStart();
        step.scheduler.advance(6s);
        EXPECT_EQ(step.playback.playState(), PlaybackStates::END);
        EXPECT_THAT(errors.take(), testing::SizeIs(video.errors));
    }
}

} // namespace

} // namespace tamo
