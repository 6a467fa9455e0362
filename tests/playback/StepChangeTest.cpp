#include "playback/BreadCrumbEvent.h"
#include "playback/PreviewEvent.h"
#include "playback/PreviewPMEvent.h"
#include "support/core/NoticeLog.h"
#include "support/playback/PlaybackRig.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace tamo {
namespace {

using namespace guide;

constexpr int FIRST = 1;
constexpr int SHORT = 2;
constexpr int LATE = 3;
constexpr int EMPTY = 4;
constexpr int LAST = 5;
constexpr int OUTLINE = SystemStepVO::SYSTEM_STEP_ID_OUTLINE;
constexpr int FEEDBACK = SystemStepVO::SYSTEM_STEP_ID_FEEDBACK;

class StepChangeTest : public testing::Test, protected PlaybackRig {
protected:
    StepChangeTest()
    {
        openGuide();
        QObject::connect(&playback, &PlaybackPM::stepShown,
                         [this] { shown.push_back(playback.lastStep()->id()); });
        QObject::connect(
            &playback, &PlaybackPM::alertRequested,
            [this](const QString& title, const QString& text) { alerts << title + ": " + text; });
    }

    void openGuide()
    {
        open(project({
            step(FIRST).next(SHORT).with({instruction(10, 0, 1000)}),
            step(SHORT).next(LATE).with({instruction(20, 0, 100).with({image(21, 0, 100)})}),
            step(LATE).next(EMPTY).with({tip(30), instruction(31, 100, 200), instruction(32, 300, 700)}),
            step(EMPTY).next(LAST),
            step(LAST).with({instruction(50, 0, 1000)}),
        }));
    }

    std::vector<int> shown;
    QStringList alerts;
    NoticeLog notices{bus, PreviewPMEvent::PRELOAD_STEP_MEDIA, PreviewPMEvent::CHANGED_STEP,
                      PreviewEvent::PLAYING_COMPLETE};
};

TEST_F(StepChangeTest, WaitsForTheMediaThenForTheTrailAndThenPlays)
{
    show(SHORT);
    EXPECT_THAT(notices.take(), ElementsAre("onPreloadStepMedia"));
    EXPECT_TRUE(playback.isPreloading());
    EXPECT_EQ(playback.lastStep(), nullptr);
    EXPECT_EQ(hostPage.title, "Test guide");
    EXPECT_EQ(hostPage.fragment(), "stepId=2");
    playback.play();
    EXPECT_TRUE(playback.viewed());

    playback.onAllMediaLoaded(SHORT);
    EXPECT_FALSE(playback.isPreloading());
    EXPECT_EQ(playback.lastStep(), &get<StepVO>(SHORT));
    EXPECT_EQ(playback.breadCrumbStep(), playback.lastStep());
    EXPECT_THAT(playback.mediaGroup().mediaObjects(), IsEmpty());

    playback.switchMediaForNewStepAfterTransition();
    scheduler.advance(1s);
    EXPECT_THAT(notices.take(), ElementsAre("PreviewPMEventChangedStep"));
    EXPECT_EQ(playback.breadCrumbStep(), nullptr);
    EXPECT_EQ(playback.mediaGroup().mediaObjects().size(), 1);
    EXPECT_EQ(playback.playState(), PlaybackStates::PAUSE);
    EXPECT_FALSE(playback.viewed());

    playback.continuePlaybackAfterTransition();
    scheduler.advance(1s);
    EXPECT_THAT(notices.take(), ElementsAre("onPreviewPlayingComplete"));
    EXPECT_EQ(playback.playState(), PlaybackStates::END);
    EXPECT_TRUE(playback.viewed());
}

TEST_F(StepChangeTest, AStepCanArriveAtItsEndAndBeShownAgainFromItsStart)
{
    actAsAllNeighbours();
    show(LATE, Arrival::AtEnd);
    EXPECT_EQ(playback.currentTime(), 999);
    EXPECT_TRUE(playback.hasReachedEndOfStep());
    EXPECT_TRUE(playback.goingToEndOfStep());

    playback.replayCurrentStep();
    EXPECT_EQ(playback.currentTime(), 100);
    EXPECT_EQ(playback.currentInstruction(), &get<InstructionVO>(31));
    EXPECT_FALSE(playback.hasReachedEndOfStep());
    EXPECT_FALSE(playback.goingToEndOfStep());
    EXPECT_THAT(shown, ElementsAre(LATE, LATE));
}

TEST_F(StepChangeTest, AStepThatStartsAfterTheEndOfTheOneBeforeIsNotTakenAsEnded)
{
    actAsAllNeighbours();
    show(SHORT);
    show(LATE);
    EXPECT_EQ(playback.startTime(), 100);
    EXPECT_FALSE(playback.hasReachedEndOfStep());
}

TEST_F(StepChangeTest, TheFirstChangeOfInstructionInAStepNamesTheLastOneOfTheStepBefore)
{
    actAsAllNeighbours();
    std::vector<std::pair<int, int>> changes;
    const Subscription watch =
        bus.subscribe(PreviewEvent::CHANGING_INSTRUCTION, [&](const PreviewEvent::InstructionChange& change) {
            changes.emplace_back(change.oldInstruction ? change.oldInstruction->id() : 0,
                                 change.newInstruction->id());
        });

    show(FIRST);
    show(SHORT);
    show(LATE);
    playFor(1s);

    EXPECT_THAT(changes, ElementsAre(Pair(0, 10), Pair(10, 20), Pair(20, 31), Pair(31, 32)));
}

TEST_F(StepChangeTest, TheFragmentNamesTheStepToComeBackTo)
{
    actAsAllNeighbours();
    const std::pair<int, const char*> journey[] = {
        {FEEDBACK, ""}, {LATE, "stepId=3"}, {OUTLINE, ""}, {FEEDBACK, "stepId=3"},
        {FIRST, ""},    {FEEDBACK, ""},     {LAST, ""},    {FEEDBACK, ""},
    };
    for (const auto& [stepId, fragment] : journey) {
        hostPage.setFragment("before");
        show(stepId);
        EXPECT_EQ(hostPage.fragment(), fragment) << stepId;
        EXPECT_EQ(playback.isOnFirstOrLastStep(), stepId != LATE) << stepId;
    }
}

TEST_F(StepChangeTest, ASystemStepOrNoStepEmptiesTheStageAtOnce)
{
    actAsLoader();
    for (StepVO* target : {&get<StepVO>(FEEDBACK), static_cast<StepVO*>(nullptr)}) {
        show(SHORT);
        playback.switchMediaForNewStepAfterTransition();
        playFor(40ms);
        notices.take();

        playback.setDataByStep(target);
        playback.skipForward();
        scheduler.advance(1s);
        EXPECT_THAT(notices.take(), IsEmpty());
        EXPECT_EQ(playback.lastStep(), target);
        EXPECT_EQ(playback.breadCrumbStep(), target);
        EXPECT_EQ(playback.lastNonSystemStep(), &get<StepVO>(SHORT));
        EXPECT_EQ(playback.fullTime(), -1);
        EXPECT_THAT(playback.mediaGroup().mediaObjects(), IsEmpty());
        EXPECT_EQ(hostPage.fragment(), "stepId=2");
    }
}

TEST_F(StepChangeTest, AnEmptyStepGivesAnAlertAndIsShownOnlyWhereThereIsNoOther)
{
    actAsAllNeighbours();
    show(EMPTY);
    show(LATE);
    show(EMPTY);

    EXPECT_THAT(shown, ElementsAre(EMPTY, LATE, LATE));
    EXPECT_EQ(playback.instructions().size(), 2U);
    EXPECT_FALSE(playback.isPreloading());
    EXPECT_EQ(alerts, QStringList(2, "Warning: Step that you are going to reach, is empty"));
}

TEST_F(StepChangeTest, AStepThatWasAboutToStartDoesNotPlayWhileItSlidesOut)
{
    actAsLoader();
    actAsStage();
    show(SHORT);
    bus.raise(BreadCrumbEvent::SLIDE_OUT_COMPLETE);
    bus.raise(BreadCrumbEvent::SLIDE_IN_COMPLETE);
    scheduler.advance(50ms);

    show(LATE);
    bus.raise(BreadCrumbEvent::SLIDE_OUT_STARTING, {.duration = 500ms});
    scheduler.advance(500ms);
    EXPECT_EQ(playback.currentTime(), 0);
}

TEST_F(StepChangeTest, AStepAskedForDuringATransitionIsStillAwaitedAfterIt)
{
    show(SHORT);
    playback.onAllMediaLoaded(SHORT);
    show(LATE);
    playback.switchMediaForNewStepAfterTransition();
    playback.continuePlaybackAfterTransition();
    scheduler.advance(1s);

    EXPECT_TRUE(playback.isPreloading());
    EXPECT_EQ(playback.currentTime(), 0);
}

TEST_F(StepChangeTest, KeepsNothingOfAGuideThatHasBeenReplaced)
{
    actAsAllNeighbours();
    show(SHORT);
    playFor(40ms);

    openGuide();
    scheduler.advance(1s);
    EXPECT_EQ(playback.lastStep(), nullptr);
    EXPECT_EQ(playback.lastNonSystemStep(), nullptr);
    EXPECT_EQ(playback.currentInstruction(), nullptr);
    EXPECT_THAT(playback.instructions(), IsEmpty());
}

} // namespace
} // namespace tamo
