/*
 * Drives the stage as the trail would and checks the speech bubble, the fade between steps and the
 * gallery bar. A step is shown in the model first, then four bus notices in fixed order take the
 * old step out and the new one in; after that playback time moves the bubble's text along. The
 * stage listens to the same bus, scheduler and playback model as the test, so a notice or an
 * advance of time shows at once in its parts.
 */
#include "model/structure/InstructionVO.h"
#include "playback/BreadCrumbEvent.h"
#include "support/playback/PlaybackRig.h"
#include "views/stage/MediaViewContainer.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace tamo {
namespace {

using namespace guide;
using namespace BreadCrumbEvent;
using Kind = SpeechBubble::Kind;

/// The stage over the playback model. The test plays the trail's part, so that it can choose the slides.
class StageTest : public testing::Test, protected PlaybackRig {
protected:
    StageTest() { actAsLoader(); }

    /// The step with id 1, then the others, each with its next one, so that only the first has no dots.
    void openSteps(std::vector<Elements> contents)
    {
        Elements steps;
        for (int index = 0; index < std::ssize(contents); ++index) {
            const int id = index + 1;
            steps.push_back(step(id).next(id + 1).with(std::move(contents[index])));
        }
        // An empty step at the end gives the last step with contents a next one to point to.
        steps.push_back(step(std::ssize(contents) + 1));
        open(project(std::move(steps)));
    }

    /// Brings the step onto the stage with slides of these lengths, and lets it play for a moment.
    void enter(int stepId, Milliseconds slideOut = 0ms, Milliseconds slideIn = 0ms)
    {
        // The model changes first and the slides follow, in the order the trail raises them. The
        // short play at the end lets the bubble open, so time in the tests counts from 100 ms.
        show(stepId);
        bus.raise(SLIDE_OUT_STARTING, {.duration = slideOut});
        bus.raise(SLIDE_OUT_COMPLETE);
        bus.raise(SLIDE_IN_STARTING, {.duration = slideIn});
        bus.raise(SLIDE_IN_COMPLETE);
        playFor(100ms);
    }

    SpeechBubble& bubble() { return *stage.speechBubble(); }
    GalleryBar& gallery() { return *stage.galleryBar(); }
    // Reads the phrase that is on show now, which can be less than the instruction's whole text.
    QString bubbleText() { return bubble().text()->property("currentText").toString(); }

    // Built from members of the PlaybackRig base, which exist before this one does.
    MediaViewContainer stage{bus, scheduler, playback, objects.library, device};
};

TEST_F(StageTest, TheNoteAndTheContentOnTheStageChooseTheBubble)
{
    struct Case {
        QString note;
        QString text;
        bool hasPicture;
        Kind kind;
        bool showExpert;
        bool isShown;
    };
    // The order of the notes shows the rules. A trailing space after "thinking;" voids it, and
    // "a;" in front of a hiding note doesn't. With no picture, "hide expert left;" and "hide
    // expert empty;" are ignored and the bubble points up with the expert visible, while "hide
    // expert;" hides the expert even then. A text of just ";" closes the bubble.
    const Case cases[] = {
        {"", "Hello", true, Kind::Left, true, true},
        {"", "Hello", false, Kind::Up, true, true},
        {"thinking;", "Hello", true, Kind::Thought, true, true},
        {"thinking; ", "Hello", true, Kind::Left, true, true},
        {"hide expert thinking;", "Hello", true, Kind::Thought, false, true},
        {"a;hide expert left;", "Hello", true, Kind::Left, false, true},
        {"hide expert left;", "Hello", false, Kind::Up, true, true},
        {"hide expert;", "Hello", false, Kind::ExpertHidden, false, true},
        {"hide expert up;", "Hello", true, Kind::ExpertHidden, false, true},
        {"hide expert empty;", "Hello", true, Kind::SmallClosed, false, false},
        {"hide expert empty;", "Hello", false, Kind::Up, true, true},
        {"empty;", "Hello", true, Kind::SmallClosed, true, false},
        {"", ";", false, Kind::LargeClosed, true, false},
    };
    std::vector<Elements> steps;
    for (const Case& c : cases) {
        // Ids are spaced by 100, so the picture's id + 1 can't meet another instruction.
        const int id = 100 * static_cast<int>(steps.size() + 1);
        const Element told = instruction(id, 0, 1000, c.text).note(c.note);
        steps.push_back({c.hasPicture ? told.with({image(id + 1, 0, 1000)}) : told});
    }
    openSteps(std::move(steps));

    for (int index = 0; index < std::ssize(cases); ++index) {
        enter(index + 1);
        EXPECT_EQ(bubble().kind(), cases[index].kind) << index;
        EXPECT_EQ(bubble().showExpert(), cases[index].showExpert) << index;
        EXPECT_EQ(bubble().isShown(), cases[index].isShown) << index;
    }
}

TEST_F(StageTest, AStepChangePausesAndFadesOnceAndTheBubbleWaitsForTheSlideIn)
{
    openSteps(
        {{instruction(10, 0, 1000, "One")}, {instruction(20, 0, 1000, "Two").with({image(21, 0, 1000)})}});
    enter(1);
    ASSERT_EQ(playback.playState(), PlaybackStates::PLAY);
    QSignalSpy began(stage.stepChange(), &StepChange::began);
    StepChange& change = *stage.stepChange();

    show(2);
    bus.raise(SLIDE_OUT_STARTING, {.duration = 750ms});
    // A second start during the same change is ignored: no new signal, and the fade stays at 750
    // instead of dropping to 0.
    bus.raise(SLIDE_OUT_STARTING, {.duration = 0ms});
    EXPECT_EQ(began.count(), 1);
    EXPECT_EQ(playback.playState(), PlaybackStates::PAUSE);
    EXPECT_FALSE(change.showsMedia());
    EXPECT_EQ(change.fadeDuration(), 750);
    EXPECT_FALSE(bubble().isShown());

    bus.raise(SLIDE_OUT_COMPLETE);
    bus.raise(SLIDE_IN_STARTING, {.duration = 0ms});
    EXPECT_TRUE(change.showsMedia());
    // The fade in has a length of its own, although the slide was announced with 0 ms.
    EXPECT_EQ(change.fadeDuration(), 250);
    EXPECT_FALSE(bubble().isShown());
    EXPECT_EQ(playback.lastStep()->id(), 2);

    // The bubble stayed hidden through the slide in and opens after this notice, once playback has
    // run a little.
    bus.raise(SLIDE_IN_COMPLETE);
    playFor(100ms);
    EXPECT_TRUE(bubble().isShown());
    EXPECT_EQ(bubble().kind(), Kind::Left);
    EXPECT_EQ(bubbleText(), "Two");
}

TEST_F(StageTest, TheBubbleTellsPhraseByPhraseAndTheWholeTextAtTheEnd)
{
    const QString text =
        "Tap the Settings icon on the home screen and then scroll down until you can see the "
        "General entry in the list of options.";
    openSteps({{instruction(10, 0, 2000, text)}});
    enter(1);
    // At 100 ms of 2000 the first phrase is on show. At 1600 it is the second, and at 2600 the
    // step is over and the phrases give way to the full text.
    EXPECT_EQ(bubbleText(), "Tap the Settings icon on the home screen and then scroll");
    playFor(1500ms);
    EXPECT_EQ(bubbleText(), "down until you can see the General entry in the list of options.");
    playFor(1s);
    EXPECT_EQ(bubbleText(), text);
}

TEST_F(StageTest, SubtitlesTakeThePlaceOfThePhrasesAndAGapKeepsTheLastOne)
{
    openSteps({{instruction(10, 0, 3000, "Words nobody sees.")
                    .with({Element("subtitles")
                               .with({subtitle("First", 0, 1000), subtitle("Second", 2000, 500)})})}});
    enter(1);
    EXPECT_EQ(bubbleText(), "First");
    // Playback is at 1300 ms now, between the end of "First" at 1000 and the start of "Second" at
    // 2000. The next second leads to 2300, inside "Second".
    playFor(1200ms);
    EXPECT_EQ(bubbleText(), "First");
    playFor(1000ms);
    EXPECT_EQ(bubbleText(), "Second");
}

TEST_F(StageTest, TheGalleryOffersEachInstructionAtTheEndAndSwipesMoveAlongIt)
{
    openSteps({{instruction(10, 0, 500)},
               {instruction(20, 0, 500, "One"), instruction(21, 500, 500, "Two"),
                instruction(22, 1000, 500, "Three").setEscaped("voiceNote", "gallery;")}});
    // Emits the detector's signal directly, so no touch points are needed.
    const auto swipe = [this](SwipeEvent direction) { emit stage.swipeDetector()->swiped(direction); };

    enter(1);
    playFor(1s);
    EXPECT_TRUE(gallery().buttons().isEmpty()) << "The first step has no dots";

    enter(2);
    swipe(SwipeEvent::RIGHT);
    EXPECT_TRUE(gallery().buttons().isEmpty()) << "A playing step has no dots";
    // The three instructions last 1500 ms together, so this passes the end of the step, where the
    // dots appear.
    playFor(2s);
    // The third instruction has the gallery note, so its dot is marked and its index, 2, is the
    // first of the gallery. The selection rests on the instruction before it.
    EXPECT_EQ(gallery().buttons(), QVariantList({false, false, true}));
    EXPECT_EQ(gallery().firstGalleryIndex(), 2);
    EXPECT_EQ(gallery().selectedIndex(), 1);
    EXPECT_EQ(bubbleText(), "Two");

    // Until the hand-over ends, the bar still shows the instruction before.
    swipe(SwipeEvent::RIGHT);
    EXPECT_EQ(playback.currentInstruction()->id(), 22);
    EXPECT_EQ(gallery().selectedIndex(), 1);
    scheduler.advance(SpeechBubble::INSTRUCTION_TRANSITION_TIME);
    EXPECT_EQ(gallery().selectedIndex(), 2);
    EXPECT_EQ(bubbleText(), "Three");

    // From index 2, two swipes reach 0 and the third has nowhere to go, so it must change nothing.
    for (int times = 0; times < 3; ++times) {
        swipe(SwipeEvent::LEFT);
        scheduler.advance(SpeechBubble::INSTRUCTION_TRANSITION_TIME);
    }
    EXPECT_EQ(gallery().selectedIndex(), 0);
    EXPECT_EQ(playback.currentInstruction()->id(), 20);
    EXPECT_TRUE(playback.hasReachedEndOfStep());

    show(1);
    // The dots go as soon as the slide out starts, not when the new step has arrived.
    bus.raise(SLIDE_OUT_STARTING, {});
    EXPECT_TRUE(gallery().buttons().isEmpty());
}

} // namespace
} // namespace tamo
