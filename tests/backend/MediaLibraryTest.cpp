#include "backend/MediaLibrary.h"

#include "platform/downloads/DownloadManager.h"
#include "support/model/ModelFixture.h"
#include "support/platform/FakeDecoder.h"
#include "support/platform/FakeHttpClient.h"
#include "support/platform/MediaBytes.h"

#include <gmock/gmock.h>

namespace tamo {
namespace {

using namespace guide;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct MediaLibraryTest : testing::Test, ModelFixture {
    MediaLibraryTest()
    {
        open(project({step(1).with({instruction(2, 0, 100).voice("2.mp3").with({image(3, 0, 100)}),
                                    instruction(4, 100, 100).with({image(5, 100, 100)})})}));
        http.serveFolder(QUrl("file:///guide/"),
                         {{"2.mp3", "hello"}, {"3.png", pictureBytes({3, 3})}, {"5.png", "no picture"}});
    }

    /// A picture is written down by its width, a voice by its samples.
    template <typename Source>
    void askForPicture(const Source& source)
    {
        requests += library.loadPicture(source, [this](const Result<QImage>& picture) {
            answers << (picture ? QString::number(picture->width()) : "none");
        });
    }

    void askForVoice(int instructionId)
    {
        requests += library.loadVoice(get<InstructionVO>(instructionId), [this](const Result<Sound>& sound) {
            answers << (sound ? QString(sound->samples) : "none");
        });
    }

    QStringList askForAllOfTheStep()
    {
        for (const int id : {2, 4}) {
            askForVoice(id);
            scheduler.runDeferred();
            askForPicture(get<MediaObjectVO>(id + 1));
            scheduler.runDeferred();
        }
        return std::exchange(answers, {});
    }

    FakeHttpClient http{scheduler};
    DownloadManager downloads{http, PathResolver("/program")};
    FakePictureDecoder pictureDecoder{scheduler};
    FakeSoundDecoder soundDecoder{scheduler};
    MediaLibrary library{downloads, pictureDecoder, soundDecoder};
    QStringList answers;
    Subscriptions requests;
};

TEST_F(MediaLibraryTest, TakesWhatTheStepsLoaderHoldsAndFetchesNothingThatItLacks)
{
    Loader& loader = downloads.loader("1");
    loader.add({.id = "2", .path = "/guide/2.mp3"});
    loader.add({.id = "3", .path = "/guide/3.png"});
    loader.start();
    scheduler.runDeferred();

    EXPECT_THAT(askForAllOfTheStep(), ElementsAre("hello", "3", "none", "none"));
    EXPECT_THAT(http.requestedFiles(), ElementsAre("2.mp3", "3.png"));
}

TEST_F(MediaLibraryTest, FetchesTheFilesOfAStepWithoutALoader)
{
    EXPECT_THAT(askForAllOfTheStep(), ElementsAre("hello", "3", "none", "none"));
    EXPECT_THAT(http.requestedFiles(), ElementsAre("2.mp3", "3.png", "5.png"));

    askForPicture(QString("/guide/missing.png"));
    scheduler.runDeferred();
    EXPECT_THAT(answers, ElementsAre("none"));
}

TEST_F(MediaLibraryTest, KeepsThePicturesUsedLastAndAnswersWithThemAtOnce)
{
    // Two of these fit, and three do not.
    const int width = MediaLibrary::PICTURE_CAPACITY * 2 / 5 / (4 * 2048);
    const QByteArray large = pictureBytes({width, 2048}, Qt::red, "jpeg");
    http.serveFolder(QUrl("file:///large/"), {{"a", large}, {"b", large}, {"c", large}});

    QStringList answeredAtOnce;
    for (const char* name : {"a", "b", "a", "c", "a", "b"}) {
        answers.clear();
        askForPicture(QString("/large/") + name);
        if (!answers.isEmpty())
            answeredAtOnce << name;
        scheduler.runDeferred();
        EXPECT_THAT(answers, ElementsAre(QString::number(width)));
    }
    EXPECT_THAT(answeredAtOnce, ElementsAre("a", "a"));
    EXPECT_THAT(http.requestedFiles(), ElementsAre("a", "b", "c", "b"));
}

TEST_F(MediaLibraryTest, KeepsQuietAboutARequestEndedWhileFetchingOrDecoding)
{
    pictureDecoder.delay = 1s;
    askForPicture(QString("/guide/3.png"));
    askForPicture(QString("/elsewhere/slow.png"));
    scheduler.runDeferred();
    ASSERT_EQ(pictureDecoder.requestCount, 1);

    requests.clear();
    EXPECT_THAT(http.openFiles(), IsEmpty());
    scheduler.advance(1s);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(MediaLibraryTest, LetsAnAnswerEndItsOwnRequest)
{
    // The second finds the picture decoded by the time that its own file arrives.
    http.hold("held.png");
    int answerCount = 0;
    Subscription twins[2];
    for (Subscription& twin : twins) {
        twin = library.loadPicture("/guide/held.png", [&](const Result<QImage>& picture) {
            twin.cancel();
            answerCount += static_cast<bool>(picture);
        });
    }
    for (const auto& exchange : http.exchanges()) {
        exchange->respond(pictureBytes({1, 1}));
        scheduler.runDeferred();
    }
    EXPECT_EQ(answerCount, 2);
    EXPECT_EQ(pictureDecoder.requestCount, 1);
}

} // namespace
} // namespace tamo
