/*
 * Plays timed videos through the mpv player in real time and checks its states, positions, frames
 * and completions. open() makes a player and gathers its signals in the fixture, and the waiting
 * helpers let the event loop run until the player has come as far as a test needs. The test server
 * can stop in the middle of a video, which lets a test bring about buffering, a seek into missing
 * bytes or a lost connection and then decide how it ends.
 */
#include "core/EventLoopScheduler.h"
#include "platform/http/NetworkHttpClient.h"
#include "platform/video/MpvVideoPlayerMaker.h"
#include "support/core/RealTime.h"
#include "support/platform/TestHttpServer.h"
#include "support/platform/TimedVideos.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace tamo {

namespace {

using namespace std::chrono_literals;
using State = VideoPlayer::State;
using testing::ElementsAre;

/// The runtime folder of the tests holds no sound server, so all of this plays without an audio device.
class MpvVideoPlayerTest : public testing::Test {
protected:
    // Clears the states but not progress and completions, which go on counting across the videos
    // of one test.
    void open(const QUrl& source)
    {
        states.clear();
        player = maker.makePlayer();
        // Connected before the source is set, so that the first change to Loading is recorded too.
        QObject::connect(player.get(), &VideoPlayer::stateChanged,
                         [this](State state) { states.push_back(state); });
        QObject::connect(player.get(), &VideoPlayer::progressed,
                         [this](auto time) { progress.push_back(time); });
        QObject::connect(player.get(), &VideoPlayer::completed, [this] { ++completions; });
        player->setBufferTime(500ms);
        player->setSource(source);
    }

    /// Opens a video of which less than half can be played.
    void openStalling()
    {
        const QByteArray video = TimedVideos::bytes("h264.mp4");
        // The server holds back the last 40 percent of the bytes, which is why loadedFraction() is
        // expected near 0.6 later.
        server.serve("/video.mp4", {.body = video, .stallAfter = video.size() * 6 / 10});
        open(server.url("/video.mp4"));
    }

    // The file is closed when this returns, so its content is written out before a player opens
    // it.
    QUrl write(const QString& name, const QByteArray& content) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return QUrl::fromLocalFile(file.fileName());
    }

    bool reaches(State state) const
    {
        return waitUntil([&] { return player->state() == state; });
    }

    // Takes the time from the picture itself, so it also catches a player that reports a position
    // whose frame is not shown yet.
    bool shows(Milliseconds time) const
    {
        return waitUntil([&] { return TimedVideos::timeShownBy(player->frame()) == time; });
    }

    // The count runs from the start of the test, so the second ending is awaited with
    // completes(2).
    bool completes(int times = 1) const
    {
        return waitUntil([&] { return completions == times; });
    }

    QTemporaryDir folder;
    EventLoopScheduler scheduler;
    TestHttpServer server;
    NetworkHttpClient http{scheduler};
    MpvVideoPlayerMaker maker{scheduler, http};
    std::vector<State> states;
    std::vector<Milliseconds> progress;
    int completions = 0;
    // Declared last and so destroyed first, while the maker and the HTTP client still exist.
    std::unique_ptr<VideoPlayer> player;
};

class VideoFormatTest : public MpvVideoPlayerTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(, VideoFormatTest, testing::Values("h264.mp4", "h264.flv", "sorenson.flv"));

TEST_P(VideoFormatTest, StartsByItselfSeeksToTheFrameAndStaysAtItsEnd)
{
    open(TimedVideos::url(GetParam()));
    // Three reports give the two gaps measured below; both have to exceed 100 ms, so progress is
    // not reported for each frame.
    ASSERT_TRUE(waitUntil([&] { return progress.size() >= 3; }));
    EXPECT_THAT(states, ElementsAre(State::Loading, State::Ready, State::Playing));
    EXPECT_GT(std::min(progress[1] - progress[0], progress[2] - progress[1]), 100ms);
    EXPECT_LT(std::chrono::abs(player->duration() - TimedVideos::DURATION), 100ms);
    EXPECT_TRUE(player->isFullyLoaded());

    player->pause();
    progress.clear();
    player->seek(1000ms);
    // Follows the first seek without a wait, and the later one has to win.
    player->seek(5480ms);
    ASSERT_TRUE(shows(5480ms));
    EXPECT_EQ(player->position(), 5480ms);
    // A seek while paused moves the position but reports no progress.
    EXPECT_THAT(progress, testing::IsEmpty());
    EXPECT_EQ(player->frame().size(), QSize(128, 64));
    // The fourth byte of a 32-bit pixel is its alpha on a little-endian machine, so the frame has
    // to be opaque.
    EXPECT_EQ(player->frame().constBits()[3], 0xFF);

    player->seek(7600ms);
    player->play();
    ASSERT_TRUE(completes());
    EXPECT_EQ(player->position(), player->duration());
    EXPECT_EQ(player->state(), State::Paused);

    progress.clear();
    player->seek(0ms);
    player->play();
    ASSERT_TRUE(waitUntil([&] { return !progress.empty(); }));
    EXPECT_EQ(completions, 1);
    // Far past the end, which counts as a second completion; playing again from the start did not.
    player->seek(1h);
    EXPECT_TRUE(completes(2));
}

TEST_F(MpvVideoPlayerTest, DrawsItsFramesInTheShownSizeOnlyWhereThatIsSmaller)
{
    const auto framesIn = [&](QSize size) {
        return waitUntil([&] { return player->frame().size() == size; }, 5s);
    };
    open(TimedVideos::url("h264.mp4"));
    player->setShownSize({64, 40});
    // The frame takes the shown size exactly, although 64 x 40 has other proportions than the
    // video's 128 x 64.
    ASSERT_TRUE(framesIn({64, 40}));

    // Paused, the frame that stands is drawn again.
    player->pause();
    player->seek(2000ms);
    ASSERT_TRUE(shows(2000ms));
    // 40 is less than the video's height, but 256 is more than its width, and one larger side is
    // enough to get the full 128 x 64.
    player->setShownSize({256, 40});
    EXPECT_TRUE(framesIn({128, 64}));
    player->setShownSize({100, 50});
    EXPECT_TRUE(framesIn({100, 50}));
    EXPECT_EQ(TimedVideos::timeShownBy(player->frame()), 2000ms);
    EXPECT_EQ(player->frame().constBits()[3], 0xFF);
}

TEST_F(MpvVideoPlayerTest, BuffersWhileTheServerStallsAndGoesOnByItself)
{
    openStalling();
    // The position shows that the video had been playing, which tells this stall from the
    // buffering at the start.
    ASSERT_TRUE(waitUntil([&] { return player->position() > 500ms && player->state() == State::Buffering; }));
    EXPECT_NEAR(player->loadedFraction(), 0.6, 0.01);
    EXPECT_LT(player->bufferLength(), player->bufferTime());

    const Milliseconds stalledAt = player->position();
    server.resume();
    // Nobody calls play() here, so moving on by 200 ms shows that the player resumed by itself.
    ASSERT_TRUE(waitUntil([&] { return player->position() > stalledAt + 200ms && player->isFullyLoaded(); }));
    EXPECT_THAT(states, testing::Not(testing::Contains(State::PlaybackError)));
}

TEST_F(MpvVideoPlayerTest, BuffersWhileASeekWaitsForItsBytes)
{
    openStalling();
    ASSERT_TRUE(reaches(State::Playing));
    player->seek(7000ms);
    ASSERT_TRUE(reaches(State::Buffering));
    // The position is the target of the seek at once, while its frame still waits for the bytes.
    EXPECT_EQ(player->position(), 7000ms);

    // Paused, the player stays on the frame at 7000 ms once the bytes arrive, so the wait cannot
    // miss it.
    player->pause();
    server.resume();
    EXPECT_TRUE(shows(7000ms));
}

TEST_F(MpvVideoPlayerTest, FailsWhenTheConnectionDrops)
{
    openStalling();
    ASSERT_TRUE(reaches(State::Playing));
    server.drop();
    ASSERT_TRUE(reaches(State::PlaybackError));

    // A failure is final for this player: play() neither revives it nor leads to a completion.
    player->play();
    EXPECT_EQ(player->state(), State::PlaybackError);
    EXPECT_EQ(completions, 0);
}

TEST_F(MpvVideoPlayerTest, EndsWhereAFileIsCutOff)
{
    const QByteArray video = TimedVideos::bytes("sorenson.flv");
    open(write("cut.flv", video.first(video.size() / 10)));
    ASSERT_TRUE(completes());
    // The end of the data counts as the end of the video, and the duration has to agree with it.
    EXPECT_EQ(player->position(), player->duration());

    player->seek(6000ms);
    player->play();
    EXPECT_TRUE(completes(2));
}

TEST_F(MpvVideoPlayerTest, FailsOnAnythingButAVideoAndOpensNothingElse)
{
    server.serveFolder(folder.path());
    // A real video within reach of the lists below, by its name in the same folder and by its
    // address on the server. They therefore cannot fail for want of a target, and a list that was
    // followed to the server would show among the requested paths.
    write("real.mp4", TimedVideos::bytes("h264.mp4"));
    const QByteArray remote = server.url("/real.mp4").toEncoded();
    const QMap<QString, QByteArray> impostors{
        {"empty.mp4", ""},
        {"garbage.flv", QByteArray(5000, 'x')},
        {"header.mp4", TimedVideos::bytes("h264.mp4").first(100)},
        {"list.mp4", "#EXTM3U\nreal.mp4\n" + remote + "\n"},
        {"stream.mp4", "#EXTM3U\n#EXT-X-TARGETDURATION:8\n#EXTINF:8,\n" + remote + "\n#EXT-X-ENDLIST\n"},
        {"edits.mp4", "# mpv EDL v0\nreal.mp4\n"},
        {"joined.mp4", "ffconcat version 1.0\nfile real.mp4\n"},
    };
    // The last source uses a scheme with which mpv can generate a test picture without any file.
    QList<QUrl> sources{QUrl::fromLocalFile(folder.filePath("missing.mp4")), server.url("/missing.mp4"),
                        QUrl::fromLocalFile(folder.path()), QUrl("av://lavfi:testsrc")};
    // Each impostor is tried twice, as a local file and as an answer from the server.
    for (const auto& [name, content] : impostors.asKeyValueRange())
        sources << write(name, content) << server.url("/" + name);

    for (const QUrl& source : sources) {
        SCOPED_TRACE(source.toString().toStdString());
        open(source);
        EXPECT_TRUE(reaches(State::PlaybackError));
        EXPECT_TRUE(player->frame().isNull());
    }
    EXPECT_FALSE(server.requestedPaths().contains("/real.mp4"));
}

TEST_F(MpvVideoPlayerTest, LetsItsWorkerGoAtAnyMoment)
{
    // The maker waits for the workers, so one that is stuck keeps the test from ending.
    {
        // Here the maker goes before its player, while the video may still be opening.
        MpvVideoPlayerMaker shortLived(scheduler, http);
        player = shortLived.makePlayer();
        player->setSource(TimedVideos::url("h264.mp4"));
    }
    // Replaced by the next open() without a wait, so its worker has to stop at whatever point it
    // has reached.
    open(TimedVideos::url("h264.mp4"));
    server.serve("/silent.mp4", {.stallAfter = -1});
    open(server.url("/silent.mp4"));
    // Makes sure that the worker is waiting for the server when the next player takes its place.
    ASSERT_TRUE(waitUntil([&] { return server.isStalled(); }));

    openStalling();
    ASSERT_TRUE(reaches(State::Playing));
    player->seek(7000ms);
    // The test ends during this wait for bytes, so the fixture's own destruction has to free the
    // worker from it.
    EXPECT_TRUE(reaches(State::Buffering));
}

} // namespace

} // namespace tamo
