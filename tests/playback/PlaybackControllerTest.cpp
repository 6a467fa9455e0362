/*
 * Runs a PlaybackController against the rig's bus, model and playback, with a FakeBackend that
 * records the commands sent. It covers moving on by itself after a step's end, the play button,
 * and the loading text. Time passes only through the rig's scheduler, so waits are exact to the
 * millisecond. Tests that want steps loaded for them call actAsLoader; the others report loading
 * by hand through onAllMediaLoaded, which lets a step stay unloaded.
 */
#include "playback/PlaybackController.h"

#include "playback/PreviewEvent.h"
#include "support/backend/FakeBackend.h"
#include "support/playback/PlaybackRig.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace tamo {
namespace {

using namespace guide;

class PlaybackControllerTest : public testing::Test, protected PlaybackRig {
protected:
    PlaybackControllerTest()
    {
        actAsTrail();
        actAsStage();
    }

    void openGuide(const Options& options)
    {
        // Step 1 can be followed automatically. Step 2 has a next step but also a choice, and step
        // 3 has no next step, so both must stay put.
        open(project({step(1).next(2).with({instruction(10, 0, 60'000)}),
                      step(2).next(3).with({instruction(20, 0, 1000), choose(21, 99)}),
                      step(3).with({instruction(30, 0, 1000)})},
                     options));
    }

    FakeBackend backend;
    PlaybackController controller{bus, model, playback, backend};
};

TEST_F(PlaybackControllerTest, AutoplayCompletesTheStepAndMovesOnThreeSecondsAfterItsFirstEnd)
{
    actAsLoader();
    openGuide({.autoPlay = true});
    show(1, Arrival::AtEnd);
    scheduler.advance(2999ms);
    // Reaching the end again one millisecond before the deadline must not start the three seconds
    // afresh: 2999 + 1 still moves on.
    playback.toEnd();
    EXPECT_EQ(playback.lastStep()->id(), 1);

    scheduler.advance(1ms);
    EXPECT_EQ(playback.lastStep()->id(), 2);
    EXPECT_FALSE(playback.goingToEndOfStep());
    EXPECT_EQ(get<StepVO>(1).progressStatus(), ProgressStatusType::COMPLETED);
    EXPECT_THAT(backend.takeCommands(), ElementsAre("setProgressStatus 1 completed"));
}

TEST_F(PlaybackControllerTest, AutoplayNeedsTheSettingANextStepAndNoChoice)
{
    actAsLoader();
    // Each row lacks one condition: the setting, the absence of a choice, or the next step.
    for (const auto& [autoPlay, stepId] : {std::pair{false, 1}, {true, 2}, {true, 3}}) {
        openGuide({.autoPlay = autoPlay});
        show(stepId, Arrival::AtEnd);
        scheduler.advance(10s);
        EXPECT_EQ(playback.lastStep(), &get<StepVO>(stepId));
    }
}

TEST_F(PlaybackControllerTest, TurningBackFromTheEndCallsOffAutoplay)
{
    actAsLoader();
    openGuide({.autoPlay = true});
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"play button", [this] { bus.raise(PreviewEvent::CLICK_STOP_PLAY); }},
        {"replay", [this] { playback.replayCurrentStep(); }},
        {"skip back", [this] { playback.skipBack(); }},
        {"gallery", [this] { playback.skipToInstruction(get<InstructionVO>(10)); }},
    };
    // Ten seconds is well beyond the three-second wait, so a countdown that survived the move
    // would show as step 2.
    for (const auto& [name, move] : moves) {
        show(1, Arrival::AtEnd);
        move();
        EXPECT_FALSE(playback.goingToEndOfStep()) << name;
        scheduler.advance(10s);
        EXPECT_EQ(playback.lastStep()->id(), 1) << name;
    }
}

TEST_F(PlaybackControllerTest, AutoplayDoesNotOverruleAStepThatIsStillLoading)
{
    openGuide({.autoPlay = true});
    playback.onAllMediaLoaded(1);
    playFor(59s);
    // Step 3 is never reported as loaded. Step 1 has played 59 of its 60 seconds and comes to its
    // end during the wait, yet it is neither completed nor followed by step 2, because another
    // step has been asked for.
    show(3);
    scheduler.advance(10s);
    EXPECT_TRUE(playback.hasReachedEndOfStep());
    EXPECT_EQ(get<StepVO>(1).progressStatus(), ProgressStatusType::NOT_SEEN);
}

TEST_F(PlaybackControllerTest, ThePlayButtonPausesResumesAndReplays)
{
    openGuide({});
    playback.onAllMediaLoaded(2);
    const auto timeAfterClick = [this](Milliseconds wait) {
        bus.raise(PreviewEvent::CLICK_STOP_PLAY);
        scheduler.advance(wait);
        return playback.currentTime();
    };

    playFor(200ms);
    // The first click pauses, so the clock stays at 200. The second resumes and runs into the end
    // at 1000 - 1 = 999. The third replays from 0 and shows 300 after 400 ms, so 100 ms pass
    // before the clock moves. After the transition a click resumes with the same delay: 300 + 200
    // - 100 = 400.
    EXPECT_EQ(timeAfterClick(1s), 200);
    EXPECT_EQ(timeAfterClick(1s), 999);
    EXPECT_EQ(timeAfterClick(400ms), 300);
    EXPECT_FALSE(playback.viewed());
    playback.transition();
    EXPECT_EQ(timeAfterClick(200ms), 400);
}

TEST_F(PlaybackControllerTest, WordsTheProgressOfLoadingInTheLanguageOfTheGuide)
{
    Loader& loader = objects.downloads.loader("1");
    loader.add({.id = "10", .path = "/guide/a.mp3"});
    loader.start();
    // One byte of eight is 12.5%, which the text rounds up to 13%.
    objects.http.last().deliver("1", 8);

    bus.raise(BackendContentLoaderEvent::PROGRESS, {&loader});
    EXPECT_EQ(playback.preloadingText(), "I need an espresso, 13% finished.");
    openGuide({.chapterNote = "hebrew"});
    bus.raise(BackendContentLoaderEvent::PROGRESS, {&loader});
    EXPECT_EQ(playback.preloadingText(), "אני שותה אספרסו. 13% לסיום.");
    bus.raise(BackendContentLoaderEvent::COMPLETE, {&loader});
    EXPECT_EQ(playback.preloadingText(), "");
}

} // namespace
} // namespace tamo
