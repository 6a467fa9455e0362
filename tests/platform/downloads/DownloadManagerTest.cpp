/*
 * Drives loaders against a fake HTTP client whose answers the tests give by hand, so the order of
 * requests, retries and pauses can be followed step by step. Loaders come from one manager by name
 * and share its limit on open requests; the fixture gathers the manager's failure and completion
 * signals as texts.
 */
#include "platform/downloads/DownloadManager.h"

#include "support/core/ManualScheduler.h"
#include "support/platform/FakeHttpClient.h"
#include "support/platform/MediaBytes.h"

#include <gmock/gmock.h>

namespace tamo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = LoadingItem::Kind;

class DownloadManagerTest : public testing::Test {
protected:
    DownloadManagerTest()
    {
        QObject::connect(&downloads, &DownloadManager::itemFailed,
                         [this](Loader&, const LoadingItem& item) { notices += item.id + " failed"; });
        QObject::connect(&downloads, &DownloadManager::completed,
                         [this](Loader& loader) { notices += loader.name() + " completed"; });
    }

    // Uses the file name as both id and path, so one text serves for the request, the lookup and
    // the notice.
    Loader& loaderOf(const QString& name, const QStringList& files)
    {
        Loader& loader = downloads.loader(name);
        for (const QString& file : files)
            loader.add({.id = file, .path = file, .kind = LoadingItem::guessKind(file)});
        return loader;
    }

    // Members are built in this order, and each of the first two is needed by the one after it.
    ManualScheduler scheduler;
    FakeHttpClient http{scheduler};
    DownloadManager downloads{http, PathResolver("/opt/player")};
    QStringList notices;
};

TEST_F(DownloadManagerTest, LoadsFourItemsAtATimeTheHighestPriorityFirst)
{
    Loader& loader = loaderOf("7", {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "film.mp4"});
    loader.add({.id = "z", .path = "z.mp3", .priority = 1});
    EXPECT_THAT(http.requestedFiles(), IsEmpty());

    loader.start();
    EXPECT_THAT(http.openFiles(), ElementsAre("z.mp3", "a.mp3", "b.mp3", "c.mp3"));

    http.last("z.mp3").respond("voice");
    http.last("a.mp3").deliver("half", 8);
    http.last("b.mp3").deliver("of an unknown size", std::nullopt);
    EXPECT_THAT(http.openFiles(), ElementsAre("a.mp3", "b.mp3", "c.mp3", "d.mp3"));
    EXPECT_EQ(loader.getItem(u"z")->content, "voice");
    // Of six items the voice z counts 1, a has 4 of 8 bytes and counts 0.5, and the film counts 1
    // because videos are not fetched here. An unknown size counts 0 until the item is done, which
    // makes 2.5.
    EXPECT_DOUBLE_EQ(loader.loadedFraction(), 2.5 / 6);

    for (const QString& file : http.openFiles())
        http.last(file).respond("rest");
    EXPECT_THAT(notices, ElementsAre("7 completed"));
    EXPECT_FALSE(loader.isRunning());
}

// The bytes of a broken attempt are dropped, so the content is "voice" without the earlier "vo".
// For lost.mp3 an error status, a broken connection and a timeout each use up one try, and only
// the third is reported. Completion waits until the failed item is removed.
TEST_F(DownloadManagerTest, TriesAnItemThreeTimesAndCompletesOnceTheFailedAreRemoved)
{
    Loader& loader = loaderOf("7", {"flaky.mp3", "lost.mp3"});
    loader.start();

    http.last("flaky").deliver("vo", 5);
    http.last("flaky").fail();
    http.last("flaky").respond("voice");
    http.last("lost").respond("Not found", 404);
    http.last("lost").fail();
    EXPECT_THAT(notices, IsEmpty());
    scheduler.advance(Fetcher::TIMEOUT);
    EXPECT_THAT(notices, ElementsAre("lost.mp3 failed"));
    EXPECT_THAT(http.openFiles(), IsEmpty());

    loader.removeFailedItems();
    EXPECT_THAT(notices, ElementsAre("lost.mp3 failed", "7 completed"));
    EXPECT_EQ(loader.getItem(u"flaky.mp3")->content, "voice");
    EXPECT_EQ(loader.getItem(u"lost.mp3"), nullptr);
}

// A reply that cannot be read as a picture fails at once, without the further tries a broken
// connection gets.
TEST_F(DownloadManagerTest, FailsAPictureThatIsNone)
{
    const QByteArray picture = pictureBytes({2, 2});
    Loader& loader = loaderOf("7", {"good.png", "bad.png"});
    loader.start();

    http.last("good").respond(picture);
    http.last("bad").respond("<html>Please log in</html>");

    EXPECT_THAT(notices, ElementsAre("bad.png failed"));
    EXPECT_EQ(loader.getItem(u"good.png")->content, picture);
}

TEST_F(DownloadManagerTest, APauseAbortsWhatLoadsAndAStartFetchesOnlyWhatIsMissing)
{
    Loader& loader = loaderOf("7", {"a.mp3", "b.mp3"});
    loader.start();
    http.last("a.mp3").respond("voice");

    loader.pauseAllExceptItemsInLoader(&loader);
    EXPECT_THAT(http.openFiles(), ElementsAre("b.mp3"));
    // Sparing a different loader means this one is paused and its open request aborted.
    loader.pauseAllExceptItemsInLoader(&downloads.loader("8"));
    EXPECT_THAT(http.openFiles(), IsEmpty());
    EXPECT_FALSE(loader.isRunning());

    loader.start();
    EXPECT_THAT(http.requestedFiles(), ElementsAre("a.mp3", "b.mp3", "b.mp3"));
}

TEST_F(DownloadManagerTest, AHighPriorityStartHoldsTheOthersBackUntilItEnds)
{
    loaderOf("background", {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"}).start();
    loaderOf("requested", {"now.mp3"}).start(Loader::Urgency::HighPriority);

    http.last("a.mp3").respond("voice");
    // The place freed by a.mp3 is not given to e.mp3 while the urgent loader runs; e.mp3 follows
    // once now.mp3 is done.
    EXPECT_THAT(http.openFiles(), ElementsAre("b.mp3", "c.mp3", "d.mp3", "now.mp3"));
    http.last("now.mp3").respond("voice");
    EXPECT_THAT(http.openFiles(), ElementsAre("b.mp3", "c.mp3", "d.mp3", "e.mp3"));
}

TEST_F(DownloadManagerTest, MarksAPathWithTheVersionOnceThereIsOne)
{
    EXPECT_EQ(downloads.getCacheURL("http://host/a.png"), "http://host/a.png");
    downloads.setVersionString("1_2.3");
    EXPECT_EQ(downloads.getCacheURL("http://host/a.png"), "http://host/a.png?cache=1_2.3");
}

// Case is ignored and a query after a web address is cut off, but in a local path the question
// mark belongs to the name. Only the ending of the last path part counts, so a folder called
// film.mp4 does not make a video.
TEST(LoadingItem, GuessesItsKindFromTheExtension)
{
    const std::pair<QString, Kind> cases[] = {
        {"/guide/Film.MP4", Kind::Video},      {"http://host/film.flv?cache=1_2.3", Kind::Video},
        {"/guide/why?.jpeg", Kind::Picture},   {"/guide/film.mp4/voice.mp3", Kind::Plain},
        {"/guide.png/no ending", Kind::Plain},
    };
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(LoadingItem::guessKind(path), kind) << path.toStdString();
}

} // namespace
} // namespace tamo
