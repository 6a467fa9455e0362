/*
 * Loads the guide of the coffee folder through the backend with a real network client, once by a
 * folder path and once from a local HTTP server. Both tests go through loadWhole, which opens the
 * project, parses its structure and then asks for the media of one step after another. The server
 * test afterwards reads the recorded requests to check their order and which kinds of media were
 * fetched.
 */
#include "BackendFixture.h"
#include "platform/http/NetworkHttpClient.h"
#include "support/core/RealTime.h"
#include "support/platform/TestHttpServer.h"

#include <QFile>
#include <QTemporaryDir>

namespace tamo {
namespace {

using testing::ElementsAre;

class ShippedGuide : public BackendFixtureOn<NetworkHttpClient> {
protected:
    /// Opens the guide and asks for every step, none of whose files may fail.
    void loadWhole(const QString& folder)
    {
        // Subscribed before the project is opened, so that a load error raised at any point of the
        // run fails the test.
        subscriptions +=
            bus.subscribe(ItemLoadEvent::ITEM_LOAD_ERROR, [](const ItemLoadEvent::Failure& failure) {
                ADD_FAILURE() << failure.errorText.toStdString();
            });
        backend.openTamo(folder + "/Plovana.tamoproj");
        ASSERT_TRUE(waitUntil([this] { return opened.has_value(); }));
        ASSERT_EQ(opened->errorText, std::nullopt);
        EXPECT_TRUE(model.loadedNewVersion());

        model.parseStructure(*opened->tamoStructure);
        ASSERT_FALSE(model.stepIds().empty());
        for (const int id : model.stepIds()) {
            backend.preloadStepMedia(id);
            // The next step is asked for only after this one's ready notice, so a step that hangs
            // is the one at which the wait fails.
            ASSERT_TRUE(waitUntil([&] { return takeNotices().contains(QString("ready %1").arg(id)); }));
        }
    }

    const QString guideFolder = TAMO_GUIDES_DIRECTORY "/coffee";
};

TEST_F(ShippedGuide, LoadsFromAFolderWithAnAwkwardName)
{
    const QTemporaryDir directory;
    // In a URL, '#' would begin a fragment and "%20" would decode to a space, so the path works
    // only if it is never taken for URL text.
    const QString link = directory.filePath("מדריך #1 100%20");
    ASSERT_TRUE(QFile::link(guideFolder, link));

    loadWhole(link);
}

TEST_F(ShippedGuide, LoadsFromAServerTheVersionFirstAndWithoutItsVideos)
{
    TestHttpServer server;
    server.serveFolder(guideFolder);

    // A fatal assertion only leaves loadWhole itself. Without this wrapper the test would go on to
    // read requests()[1] and the saved version after a failed load.
    ASSERT_NO_FATAL_FAILURE(loadWhole(server.url().toString()));

    const QStringList paths = server.requestedPaths();
    EXPECT_THAT(paths.mid(0, 2), ElementsAre("/version.txt", "/Plovana.tamoproj"));
    EXPECT_EQ(QUrl::fromPercentEncoding(server.requests()[1].query),
              "cache=" + versionToken(*savedState.version));
    EXPECT_FALSE(paths.filter("/pictures/").isEmpty());
    EXPECT_FALSE(paths.filter("/voices/").isEmpty());
    EXPECT_TRUE(paths.filter("/videos/").isEmpty());
}

} // namespace
} // namespace tamo
