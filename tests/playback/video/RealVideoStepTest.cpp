/*
 * Plays a video file from a local HTTP server that can stall, resume or drop the connection, and
 * checks how the step's clock copes. The tests wait with runUntil() for a state to come about,
 * then act on the server or the playback and wait again.
 */
#include "backend/ItemLoadEvent.h"
#include "support/core/NoticeLog.h"
#include "support/platform/TestHttpServer.h"
#include "support/playback/RealVideoRig.h"

#include <gmock/gmock.h>

namespace tamo {

namespace {

using namespace guide;
using namespace std::chrono_literals;

struct RealVideoStepTest : testing::Test, RealVideoRig {
    void begin(const QUrl& source)
    {
        videos.addVideo(7, source);
        open(project({step(1).with({instruction(2, 0, 9000).with({video(7, 0, 9000)})})}));
        show(1);
    }

    void beginStalled()
    {
        const QByteArray video = TimedVideos::bytes("h264.mp4");
        // Sends six tenths of the file and then holds back the rest, for example 600 bytes of
        // 1000, so the video begins to load but cannot finish.
        server.serve("/7.mp4", {.body = video, .stallAfter = video.size() * 6 / 10});
        begin(server.url("/7.mp4"));
    }

    bool playsToTheEnd()
    {
        // Jumps close to the end of the 9000 ms instruction, which leaves 1300 ms to play.
        playback.setCurrentTime(7700);
        return runUntil([this] { return playback.playState() == PlaybackStates::END; });
    }

    TestHttpServer server;
};

TEST_F(RealVideoStepTest, WaitsForAStalledServerThenPlaysInStepAndPastTheEndOfTheVideo)
{
    double percent = 0;
    const auto watch =
        bus.subscribe(TamoVideoEvent::VIDEO_BUFFERING_PROGRESS,
                      [&](const TamoVideoEvent::Progress& progress) { percent = progress.percentProgress; });
    beginStalled();
    ASSERT_TRUE(runUntil([&] { return percent > 10 && videos.display(7).holdsUpClock(); }));
    EXPECT_LT(percent, 100);
    EXPECT_EQ(playback.playState(), PlaybackStates::PAUSE);

    server.resume();
    ASSERT_TRUE(runTo(500));
    playback.pause();
    playback.setCurrentTime(6000);
    // A seek while paused has to bring the picture to the new time without starting the video.
    EXPECT_TRUE(runUntil([&] { return !videos.display(7).playing() && distance(7, 6000) < 400ms; }));

    playback.play();
    EXPECT_TRUE(playsToTheEnd());
}

TEST_F(RealVideoStepTest, ReportsADroppedConnectionAndPlaysOnWithoutTheVideo)
{
    NoticeLog errors(bus, ItemLoadEvent::ITEM_LOAD_ERROR);
    beginStalled();
    ASSERT_TRUE(runUntil([&] { return server.isStalled(); }));
    server.drop();
    // The error has to be reported before playback goes on, so that the clock is known to run
    // without the video.
    ASSERT_TRUE(runUntil([&] { return !errors.take().empty(); }));

    playback.play();
    EXPECT_TRUE(playsToTheEnd());
}

} // namespace

} // namespace tamo
