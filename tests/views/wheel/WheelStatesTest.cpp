/*
 * Checks which state the wheel view is in while a step arrives, plays, pauses and ends, and when
 * its buttons and responses come and go. The fixture opens one small guide and records each state
 * change in states, so a test can compare the whole path and not only its last state. Time moves
 * only where a test calls advance() or playFor(), which lets the delays be checked to the
 * millisecond. Tests common to both kinds of input run twice; the pointer and the finger have
 * tests of their own.
 */
#include "platform/device/ClickGate.h"
#include "support/playback/PlaybackRig.h"
#include "views/controls/EmbeddedImages.h"
#include "views/wheel/FilesAndURLs.h"
#include "views/wheel/Media.h"

#include <QRandomGenerator>

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace tamo {
namespace {

using namespace guide;
using State = Media::State;

/// The start screen 1; step 2 plays for ten seconds, with two ways on and two topics; 3 is the end.
Element statesGuide()
{
    // The tests count on these figures: the instruction from 0 to 10000 makes step 2 last the ten
    // seconds that playFor(10s) covers, "Yes;No" gives its two ways on, and the contents 41 and 43
    // of help zone 40 its two topics.
    return project(
        {step(1).next(2).note("Begin"),
         step(2).next(3).note("Yes;No").set("helpZoneId", 20).with({instruction(21, 0, 10000), help(20, 40)}),
         step(3).note("Again"), helpZone(40, {content(41, {step(42)}), content(43, {step(44)})})});
}

/// The wheel view without its skin, on the manual clock: the test plays the skin's part where it must.
class WheelStatesTest : public testing::TestWithParam<PlaybackRig::Input>, protected PlaybackRig {
protected:
    WheelStatesTest()
        : PlaybackRig(GetParam())
    {
        actAsAllNeighbours();
        open(statesGuide());
        // Connected after the guide is open, so states starts empty and holds only what the test
        // itself brings about.
        QObject::connect(&media, &Media::stateChanged, [this] { states.push_back(media.state()); });
    }

    /// Shows step 2 and lets it play for a while.
    void playStepTwo()
    {
        // Clearing the list at the end keeps the arrival's own changes out of what the test
        // compares.
        show(2);
        scheduler.runDeferred();
        playFor(500ms);
        states.clear();
    }

    /// What the skin reports while the playback buttons are on, fading or about to.
    void setButtonsOnScreen(bool areOn) { media.setProperty("isPlayPauseVisible", areOn); }

    // The members down to filesAndURLs go into the constructor of media, so they must stay
    // declared before it.
    ClickGate clickGate{scheduler, device};
    EmbeddedImages images;
    // A fixed seed makes every run draw the same numbers.
    QRandomGenerator random{3};
    FilesAndURLs filesAndURLs{bus, scheduler, playback, hostPage, PathResolver(QString())};
    Media media{bus, {bus, scheduler, clickGate, playback, images}, device, random, filesAndURLs};
    std::vector<State> states;
};

// These add nothing to the fixture. A suite is instantiated by its class, so each kind of input
// needs a class of its own to run alone.
class WheelStatesWithMouseTest : public WheelStatesTest {};
class WheelStatesWithTouchTest : public WheelStatesTest {};

INSTANTIATE_TEST_SUITE_P(, WheelStatesTest,
                         testing::Values(PlaybackRig::Input::Mouse, PlaybackRig::Input::Touch));
INSTANTIATE_TEST_SUITE_P(, WheelStatesWithMouseTest, testing::Values(PlaybackRig::Input::Mouse));
INSTANTIATE_TEST_SUITE_P(, WheelStatesWithTouchTest, testing::Values(PlaybackRig::Input::Touch));

TEST_P(WheelStatesTest, AChangeOfStepPassesThroughNormalToTheStateOfItsArrival)
{
    EXPECT_EQ(media.state(), State::EndOfStepResponses) << "nothing plays before the first step";

    show(1);
    // Step 1 has nothing timed in it, so it goes through Playback to its end without the clock
    // moving.
    EXPECT_THAT(states, ElementsAre(State::Normal, State::Playback, State::EndOfStepResponses));
    states.clear();
    show(2);
    // The buttons are shown first on arrival and give way to plain playback within these 200ms.
    scheduler.advance(200ms);
    EXPECT_THAT(states, ElementsAre(State::Normal, State::PlaybackResponses, State::Playback));
    EXPECT_TRUE(media.isStateChangeAnimated());
    states.clear();
    // Arriving at the end leaves out both playback states.
    show(2, Arrival::AtEnd);
    EXPECT_THAT(states, ElementsAre(State::Normal, State::EndOfStepResponses));

    // Even buttons still on screen come in with the transition of a new step.
    show(3);
    // In the middle of a step the same report makes the buttons return without animation, as the
    // mouse test below shows; a new step must not take that path.
    setButtonsOnScreen(true);
    states.clear();
    show(2);
    scheduler.advance(200ms);
    ASSERT_THAT(states, ElementsAre(State::Normal, State::PlaybackResponses, State::Playback));
    EXPECT_TRUE(media.isStateChangeAnimated());
}

TEST_P(WheelStatesTest, APauseInTheStepShowsTheButtonsAfterADelayThatPlayCancels)
{
    playStepTwo();
    playback.pause();
    // One millisecond short of the delay nothing may have changed; the next one brings the buttons
    // in.
    scheduler.advance(Media::PAUSE_SHOW_DELAY - 1ms);
    EXPECT_EQ(media.state(), State::Playback);
    EXPECT_FALSE(media.isPlayPauseSelected());
    scheduler.advance(1ms);
    EXPECT_EQ(media.state(), State::PlaybackResponses);
    EXPECT_TRUE(media.isPlayPauseSelected()) << "the toggle offers to go on";

    playFor(100ms);
    EXPECT_EQ(media.state(), State::Playback);
    EXPECT_FALSE(media.isPlayPauseSelected());
    playback.pause();
    scheduler.advance(600ms);
    // Playing on for a whole delay gives a timer left over from the pause the time to fire, so the
    // state would show it if play had not cancelled it.
    playFor(Media::PAUSE_SHOW_DELAY);
    EXPECT_EQ(media.state(), State::Playback);
    EXPECT_FALSE(media.isPlayPauseSelected());

    // Before the step has begun, a pause is no hold of the user's.
    show(3);
    // Going to step 3 and back starts step 2 afresh. The assertion makes sure that the pause falls
    // at time 0; a moment into the step, the same pause would bring in the buttons, as above.
    show(2);
    ASSERT_EQ(playback.currentTime(), 0);
    playback.pause();
    scheduler.advance(2 * Media::PAUSE_SHOW_DELAY);
    EXPECT_EQ(media.state(), State::Playback);
}

TEST_P(WheelStatesTest, TheResponsesComeInOnceFromTheLowestGoResponseUpAndThenTheTopicsDown)
{
    show(2);
    scheduler.runDeferred();
    const auto shown = [this] {
        std::vector<bool> flags;
        // Flags 0 and 1 are the ways on from the top, flags 2 and 3 the topics.
        for (const auto* side : {&media.goResponseButtons(), &media.moreResponseButtons()}) {
            for (const auto& response : *side)
                flags.push_back(response->isShown());
        }
        return flags;
    };
    ASSERT_EQ(shown().size(), 4U) << "two ways on and two topics";
    EXPECT_THAT(shown(), ElementsAre(false, false, false, false));

    playFor(10s);
    ASSERT_EQ(media.state(), State::EndOfStepResponses);
    // The lower way on, flag 1, is there as soon as the step ends. Each further 250ms adds one:
    // flag 0 above it, then the topics 2 and 3.
    EXPECT_THAT(shown(), ElementsAre(false, true, false, false));
    scheduler.advance(250ms);
    EXPECT_THAT(shown(), ElementsAre(true, true, false, false));
    scheduler.advance(250ms);
    EXPECT_THAT(shown(), ElementsAre(true, true, true, false));
    scheduler.advance(250ms);
    EXPECT_THAT(shown(), ElementsAre(true, true, true, true));

    // Played again, they are gone until the new end.
    show(2);
    scheduler.runDeferred();
    playFor(1s);
    EXPECT_THAT(shown(), ElementsAre(false, false, false, false));
}

TEST_P(WheelStatesWithMouseTest, TheButtonsGoWhenThePointerIdlesOrLeavesTheWheelAndStayWhilePaused)
{
    playStepTwo();
    media.movePointer(true);
    EXPECT_EQ(media.state(), State::PlaybackResponses);
    EXPECT_TRUE(media.isStateChangeAnimated());
    // No skin is there to report this, and without it the view would not know that buttons are
    // left to linger after the state has changed.
    setButtonsOnScreen(true);
    scheduler.advance(Media::PLAYBACK_RESPONSES_HIDE_IDLE_TIMEOUT - 1ms);
    EXPECT_EQ(media.state(), State::PlaybackResponses);
    scheduler.advance(1ms);
    EXPECT_EQ(media.state(), State::Playback);
    EXPECT_TRUE(media.showsControls()) << "the buttons linger as long again";
    scheduler.advance(Media::PLAYBACK_RESPONSES_HIDE_IDLE_TIMEOUT - 1ms);
    EXPECT_TRUE(media.showsControls());

    // Back over the wheel while they linger, they stay without coming in anew.
    media.movePointer(true);
    EXPECT_EQ(media.state(), State::PlaybackResponses);
    EXPECT_FALSE(media.isStateChangeAnimated());
    media.movePointer(false);
    EXPECT_EQ(media.state(), State::Playback);

    // With the buttons reported gone, the pointer brings them in anew. The pause comes before the
    // pointer leaves, so neither the leaving nor three idle times hide them.
    setButtonsOnScreen(false);
    media.movePointer(true);
    playback.pause();
    media.movePointer(false);
    scheduler.advance(3 * Media::PLAYBACK_RESPONSES_HIDE_IDLE_TIMEOUT);
    EXPECT_EQ(media.state(), State::PlaybackResponses);
    // In order: the pointer comes, idles, returns, leaves and comes again. The pause and the last
    // leaving add no entry.
    EXPECT_THAT(states, ElementsAre(State::PlaybackResponses, State::Playback, State::PlaybackResponses,
                                    State::Playback, State::PlaybackResponses));

    // At the end of the step the pointer changes nothing.
    playFor(10s);
    media.movePointer(true);
    EXPECT_EQ(media.state(), State::EndOfStepResponses);
}

TEST_P(WheelStatesWithTouchTest, AFingerOnTheWheelShowsTheButtonsAndHidesThemOnlyWhilePlaying)
{
    playStepTwo();
    media.pressWheel();
    EXPECT_EQ(media.state(), State::PlaybackResponses);
    setButtonsOnScreen(true);
    scheduler.advance(3 * Media::PLAYBACK_RESPONSES_HIDE_IDLE_TIMEOUT);
    EXPECT_EQ(media.state(), State::PlaybackResponses) << "a finger has no idle time";

    // The long wait above has let the click gate open again, so this tap counts and hides the
    // buttons; the one right after it does not.
    media.pressWheel();
    EXPECT_EQ(media.state(), State::Playback);
    EXPECT_TRUE(media.showsControls());
    media.pressWheel();
    EXPECT_EQ(media.state(), State::Playback) << "too soon after the last tap";

    scheduler.advance(ClickGate::MIN_CLICK_INTERVAL + 1ms);
    media.pressWheel();
    EXPECT_EQ(media.state(), State::PlaybackResponses);
    EXPECT_FALSE(media.isStateChangeAnimated()) << "the buttons had not gone yet";
    playback.pause();
    // Each further tap has to wait out the gate. Otherwise it would be ignored, and the state
    // would stay the same for the wrong reason.
    scheduler.advance(ClickGate::MIN_CLICK_INTERVAL + 1ms);
    media.pressWheel();
    EXPECT_EQ(media.state(), State::PlaybackResponses);

    playFor(10s);
    ASSERT_EQ(media.state(), State::EndOfStepResponses);
    scheduler.advance(ClickGate::MIN_CLICK_INTERVAL + 1ms);
    media.pressWheel();
    EXPECT_EQ(media.state(), State::EndOfStepResponses);
}

} // namespace
} // namespace tamo
