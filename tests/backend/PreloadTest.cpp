#include "BackendFixture.h"
#include "support/platform/MediaBytes.h"

namespace tamo {
namespace {

using namespace guide;
using testing::ElementsAre;
using testing::IsEmpty;

using Preload = BackendFixture;

TEST_F(Preload, FetchesTheFilesThatTheStepNamesButNoVideo)
{
    openGuide({step(1).with({
        instruction(10, 0, 1000).voice("voices\\en\\a.mp3").with({image(11, 0, 1000), video(12, 0, 1000)}),
        tip(13).voice("").with({image(14, 0, 0).file("").voice("ignored.mp3")}),
    })});

    backend.preloadStepMedia(1);
    EXPECT_THAT(http.openFiles(), ElementsAre("a.mp3", "11.png"));
    http.last("/opt/player/tamoproj/voices/en/a.mp3").respond("voice");
    http.last("11.png").respond(pictureBytes({2, 2}));

    EXPECT_THAT(takeNotices(), ElementsAre("1 at 0.666667", "1 at 1", "complete", "ready 1"));
    EXPECT_EQ(downloads.findLoader("1")->getItem(u"10")->content, "voice");
    EXPECT_EQ(videoCache.getStreamingItemById(12)->url.toLocalFile(), "/opt/player/tamoproj/12.mp4");
    EXPECT_EQ(videoCache.getStreamingItemById(11), nullptr);
}

TEST_F(Preload, AnswersAtOnceWhereThereIsNothingToWaitFor)
{
    const Element withoutLoader = Element("Step", 4).with({instruction(40, 0, 1000).voice("4.mp3")});
    openGuide({voiced(1), step(2), step(3).with({tip(30).with({video(31, 0, 1000)})}), withoutLoader});
    backend.preloadStepMedia(1);
    deliverVoice(1);
    takeNotices();

    for (const int id : {1, 2, 3, 4, 999}) {
        backend.preloadStepMedia(id);
        EXPECT_THAT(takeNotices(), ElementsAre("complete", QString("ready %1").arg(id)));
    }
    EXPECT_THAT(http.openFiles(), IsEmpty());
    EXPECT_EQ(downloads.findLoader("4"), nullptr);
}

TEST_F(Preload, GivesAStepInsideAStepALoaderOfItsOwn)
{
    openGuide({step(1).with({instruction(101, 0, 1000).voice("1.mp3"), voiced(2)})});

    backend.preloadStepMedia(2);
    EXPECT_THAT(http.openFiles(), ElementsAre("2.mp3"));
    EXPECT_NE(downloads.findLoader("1")->getItem(u"102"), nullptr);
}

TEST_F(Preload, FindsAStepByItsIdAsWrittenInTheLastElementThatHasIt)
{
    const Element laterThree = instruction(3, 0, 1000).voice("3.mp3").with({image(5, 0, 1000)});
    openGuide({Element("step").set("id", "07").with({instruction(107, 0, 1000).voice("7.mp3")}), voiced(3),
               step(4).with({laterThree})});

    backend.preloadStepMedia(7);
    EXPECT_THAT(takeNotices(), ElementsAre("complete", "ready 7"));
    EXPECT_THAT(http.openFiles(), IsEmpty());
    EXPECT_EQ(downloads.findLoader("7"), nullptr); // so that the stage fetches the step's files itself

    backend.preloadStepMedia(3);
    EXPECT_THAT(http.openFiles(), ElementsAre("5.png"));
}

TEST_F(Preload, ReportsAFailedFileOnceAndStillAnswers)
{
    openGuide({voiced(1)});
    http.respondTo("1.mp3", [](FakeExchange& exchange) { exchange.fail("Unreadable"); });

    backend.preloadStepMedia(1);
    scheduler.runDeferred();
    EXPECT_THAT(takeNotices(), ElementsAre("complete", "ready 1", "/opt/player/tamoproj/1.mp3: Unreadable"));

    backend.preloadStepMedia(1);
    scheduler.runDeferred();
    EXPECT_THAT(takeNotices(), ElementsAre("complete", "ready 1"));
}

TEST_F(Preload, EachTriggerStartsOneLoaderTheRequestedThenTheNextThenTheFirstInTheFile)
{
    openGuide({voiced(1), step(2).next(3), voiced(3).next(4), voiced(4), voiced(5)});

    backend.preloadStepMedia(2);
    EXPECT_THAT(http.openFiles(), IsEmpty());
    backend.preloadStepMedia(3);
    emit videoCache.onStageVideoBufferingComplete();
    EXPECT_THAT(http.openFiles(), ElementsAre("3.mp3"));
    deliverVoice(3);
    takeNotices();

    for (const int id : {4, 1, 5}) {
        EXPECT_THAT(http.openFiles(), IsEmpty());
        emit videoCache.onStageVideoBufferingComplete();
        EXPECT_THAT(http.openFiles(), ElementsAre(QString("%1.mp3").arg(id)));
        deliverVoice(id);
    }
    EXPECT_THAT(takeNotices(), IsEmpty());
}

TEST_F(Preload, AJumpPausesTheLoadersThatAreNoLongerNeeded)
{
    openGuide({voiced(1), voiced(2).next(2)});
    backend.preloadStepMedia(1);

    backend.preloadStepMedia(2);
    EXPECT_THAT(http.openFiles(), ElementsAre("2.mp3"));

    backend.preloadStepMedia(1);
    EXPECT_THAT(http.openFiles(), ElementsAre("1.mp3"));
    deliverVoice(1);
    EXPECT_THAT(takeNotices(), ElementsAre("1 at 1", "complete", "ready 1"));
}

TEST_F(Preload, ABufferingVideoPausesAllButTheRequestedStep)
{
    openGuide({voiced(1), step(2), voiced(3)});
    backend.preloadStepMedia(2);
    emit videoCache.onStageVideoBufferingComplete();
    backend.preloadStepMedia(3);
    EXPECT_THAT(http.openFiles(), ElementsAre("1.mp3", "3.mp3"));

    emit videoCache.onStageVideoBufferingStarted();
    EXPECT_THAT(http.openFiles(), ElementsAre("3.mp3"));

    deliverVoice(3);
    emit videoCache.onStageVideoBufferingComplete();
    EXPECT_THAT(http.openFiles(), ElementsAre("1.mp3"));
}

TEST_F(Preload, ABufferingVideoPausesTheNextStepsThatOnlyThePriorityQueueHolds)
{
    // A next step written otherwise than "step" has a loader, but none in the background queue.
    const Element next = Element("Step", 2).with({instruction(102, 0, 1000).voice("2.mp3")});
    openGuide({voiced(1).next(2), next, voiced(3).next(2)});
    backend.preloadStepMedia(1);
    deliverVoice(1);
    emit videoCache.onStageVideoBufferingComplete();
    backend.preloadStepMedia(3);
    EXPECT_THAT(http.openFiles(), ElementsAre("2.mp3", "3.mp3"));

    emit videoCache.onStageVideoBufferingStarted();
    EXPECT_THAT(http.openFiles(), ElementsAre("3.mp3"));
}

} // namespace
} // namespace tamo
