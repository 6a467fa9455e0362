#include "BackendFixture.h"

#include <stdexcept>

namespace tamo {
namespace {

using guide::step;
using testing::ElementsAre;
using testing::IsEmpty;

using CommandQueue = BackendFixture;

TEST_F(CommandQueue, ServesAtOnceWhenNothingIsInFlight)
{
    backend.getPlayerSettings();
    backend.closeTamo("", 0);
    backend.setFieldValue(5, "false");
    backend.setProgressStatus(1, ProgressStatusType::COMPLETED);

    EXPECT_THAT(takeNotices(), ElementsAre("status set"));
    EXPECT_THAT(savedState.takeCalls(), ElementsAre("saveFormInfo"));
}

TEST_F(CommandQueue, KeepsTheOrderOfCommandsBehindAPreload)
{
    openGuide({voiced(1), step(2)});
    savedState.takeCalls();
    backend.preloadStepMedia(1);
    backend.setProgressStatus(1, ProgressStatusType::COMPLETED);
    backend.setFieldValue(5, "text");
    backend.preloadStepMedia(2);
    EXPECT_THAT(takeNotices(), IsEmpty());
    EXPECT_THAT(savedState.takeCalls(), IsEmpty());

    deliverVoice(1);

    EXPECT_THAT(takeNotices(),
                ElementsAre("1 at 1", "complete", "ready 1", "status set", "complete", "ready 2"));
    EXPECT_THAT(savedState.takeCalls(), ElementsAre("saveFormInfo"));
}

TEST_F(CommandQueue, ALaterPreloadTakesThePlaceOfAWaitingOne)
{
    backend.openTamo(PROJECT);
    backend.preloadStepMedia(1);
    backend.preloadStepMedia(2);

    answerOpening({step(1), step(2)});

    EXPECT_THAT(takeNotices(), ElementsAre("opened", "complete", "ready 2"));
}

TEST_F(CommandQueue, ALaterPreloadOvertakesTheOneInFlight)
{
    openGuide({voiced(1), voiced(2).next(1)});
    backend.preloadStepMedia(1);
    backend.preloadStepMedia(2);

    deliverVoice(1);
    EXPECT_THAT(takeNotices(), IsEmpty());
    deliverVoice(2);
    EXPECT_THAT(takeNotices(), ElementsAre("2 at 1", "complete", "ready 2"));
}

TEST_F(CommandQueue, AnswersPreloadsThatAreSentFromInsideAReply)
{
    using namespace BackendCommandResultEvent;
    subscriptions += bus.subscribe(OPEN_TAMO_RESULT, [this] { backend.preloadStepMedia(1); });
    subscriptions += bus.subscribe(PRELOAD_STEP_MEDIA_RESULT, [this](const Reply& reply) {
        if (reply.id < 3)
            backend.preloadStepMedia(reply.id + 1);
    });
    backend.openTamo(PROJECT);

    answerOpening({step(1), voiced(2), voiced(3)});
    EXPECT_THAT(takeNotices(), ElementsAre("opened", "complete", "ready 1"));
    deliverVoice(2);
    deliverVoice(3);
    EXPECT_THAT(takeNotices(), ElementsAre("2 at 1", "complete", "ready 2", "3 at 1", "complete", "ready 3"));
}

TEST_F(CommandQueue, APreloadSentFromTheCompletionNoticeOvertakesTheFinishedOne)
{
    openGuide({step(1), voiced(2)});
    Subscription once = bus.subscribe(BackendContentLoaderEvent::COMPLETE, [&] {
        once.cancel();
        backend.preloadStepMedia(2);
    });

    backend.preloadStepMedia(1);
    deliverVoice(2);

    EXPECT_THAT(takeNotices(), ElementsAre("complete", "2 at 1", "complete", "ready 2"));
}

TEST_F(CommandQueue, APlayerHasOneBackendAndOneVideoCache)
{
    EXPECT_THROW(BackendConnection(model, downloads, videoCache, scheduler), std::logic_error);
    EXPECT_THROW(VideoCache(), std::logic_error);
    EXPECT_EQ(&BackendConnection::instance(), &connection);
    EXPECT_EQ(&VideoCache::instance(), &videoCache);
}

} // namespace
} // namespace tamo
