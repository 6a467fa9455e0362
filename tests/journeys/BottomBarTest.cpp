/*
 * Drives the player's bottom bar through a small made-up guide, each test once in English with a
 * mouse and once in Hebrew with touch. startGuide builds and starts the guide and records each
 * request for a system step, goTo moves to a step, and taps or presses on named items or captions
 * do the rest. Where mouse and touch differ, the expected value is derived from the variant's
 * touch flag. Most differences come from a touch that follows another too soon and is ignored.
 */
#include "playback/SystemStepEvent.h"
#include "support/app/PlayerDriver.h"
#include "views/controls/TouchPressButton.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace tamo {
namespace {

using namespace guide;
using SystemStepEvent::Kind;

struct Variant {
    const char* name;
    bool touch;
    // Set as the chapter's note in the guide. The captions below are the ones expected on screen
    // with it.
    QString chapterNote;
    QString repeat;
    QString showOutline;
    QString wishes;
    QString rate;
    QString feedbackRow;
    QString outlineRow;
};

const Variant VARIANTS[] = {
    {"EnglishWithMouse", false, "", "Please repeat that.", "Show me the outline.", "I'd like to…",
     "Rate this Wizlet.", "submit a response.", "see the outline."},
    {"HebrewWithTouch", true, "hebrew", "אפשר לחזור על זה?", "הראה לי את תוכן העניינים.", "אני רוצה…",
     "דרג את המדריך הזה.", "לשלוח הצעה לתגובה.", "לראות את תוכן העיניינים."},
};

// GoogleTest forms the tests' names from this output. Without it the names would come from a dump
// of the struct, which is no valid name.
void PrintTo(const Variant& variant, std::ostream* stream)
{
    *stream << variant.name;
}

/// Plays a guide of five steps in a row, of which 1 is the start screen and 5 the end screen.
class BottomBarTest : public testing::TestWithParam<Variant>, protected PlayerDriver {
protected:
    /// The system step, the step to return to, and the kind.
    using Request = std::tuple<int, int, Kind>;

    void startGuide(Options options = {})
    {
        Elements steps;
        // The steps lead 1, 2, 3, 4, 5, and the last has -1 for no next step. The instructions get
        // the ids 11 to 15, apart from those of the steps.
        for (int id = 1; id <= 5; ++id)
            steps.push_back(step(id).next(id < 5 ? id + 1 : -1).with({instruction(10 + id, 0, 3000)}));
        options.chapterNote = GetParam().chapterNote;
        device.touch = GetParam().touch;
        start(project(steps, options)).wait(1s);
        // Subscribed only after the start has settled, so the record holds just what the test
        // itself causes.
        m_watch = beans().bus.subscribe(SystemStepEvent::CLICK, [this](const auto& request) {
            requests.emplace_back(request.systemStepId, request.stepId, request.kind);
        });
    }

    /// Gets there as by a response, and leaves any system step screen behind.
    void goTo(int id)
    {
        beans().playback.setSystemStepContainerVisible(false);
        goOnTo(id);
    }

    bool isEnabled(const QString& name) { return screen().item(name).isEnabled(); }
    bool isListOpen() { return screen().shows("grpRightGroupItems"); }
    void saveScreenshot(const QString& name) { screen().saveScreenshot(name + '-' + GetParam().name); }

    // Grows with each request. Tests that check in stages take it out with std::exchange, which
    // leaves it empty for the next stage.
    std::vector<Request> requests;

private:
    Subscription m_watch;
};

INSTANTIATE_TEST_SUITE_P(, BottomBarTest, testing::ValuesIn(VARIANTS), testing::PrintToStringParamName());

TEST_P(BottomBarTest, BackAndForwardWalkTheHistoryAndAreEnabledOnlyWhenTheyCanMove)
{
    startGuide();
    goTo(2);
    // Step 1 came before, but it is the start screen, and going back does not lead there.
    EXPECT_FALSE(isEnabled("btnBackward"));
    EXPECT_FALSE(isEnabled("btnForward"));
    goTo(3);
    goTo(4);

    tap("btnBackward");
    EXPECT_EQ(stepId(), 3);
    // A step reached by going back is shown in its finished state and does not play again.
    EXPECT_EQ(beans().playback.playState(), PlaybackStates::END);
    tap("btnBackward");
    EXPECT_EQ(stepId(), 2);
    EXPECT_FALSE(isEnabled("btnBackward"));

    // A finger that bounces moves only once.
    screen().click("btnForward");
    tap("btnForward");
    // From step 2 the mouse's two clicks lead to 4, where the history ends. With touch the second
    // comes too soon and is ignored, so step 3 is shown and 4 still lies ahead.
    EXPECT_EQ(stepId(), GetParam().touch ? 3 : 4);
    EXPECT_EQ(isEnabled("btnForward"), GetParam().touch);
}

TEST_P(BottomBarTest, OnTheStartAndEndScreensTheSideButtonsAskForTheOutlineAndTheRating)
{
    startGuide();
    saveScreenshot("bar-start");
    for (const int id : {1, 5}) {
        goTo(id);
        tap(GetParam().showOutline);
        // The outline request may have brought up a system step screen, so the step is entered
        // afresh before the other button is tried.
        goTo(id);
        screen().press(screen().bounds(GetParam().rate).center());
        EXPECT_FALSE(isListOpen());
        // While the right button is held, only the earlier outline request is there. The rating is
        // asked for at the release, and no list opens as it would on a middle step.
        EXPECT_THAT(std::exchange(requests, {}), ElementsAre(Request(-101, id, Kind::KIND_OUTLINE)));
        screen().release();
        EXPECT_THAT(std::exchange(requests, {}), ElementsAre(Request(-100, id, Kind::KIND_RATE)));
    }
}

TEST_P(BottomBarTest, TheListOpensAtThePressAndItsRowsActOnTheStepThatIsCurrentByThen)
{
    startGuide();
    goTo(2);
    screen().press(screen().bounds(GetParam().wishes).center());
    screen().wait(100ms);
    EXPECT_TRUE(screen().shows(GetParam().outlineRow));
    // The list is open 100 ms into the press, but this row is not showing yet.
    EXPECT_FALSE(screen().shows(GetParam().feedbackRow));
    screen().release();

    // The list was opened on step 2 and stays open. The row tapped below must send step 3, the one
    // current at the tap.
    goTo(3);
    saveScreenshot("bar-list");
    const QRectF button = screen().bounds("btnRightGroup");
    EXPECT_EQ(screen().bounds("grpRightGroupItems").topLeft(), button.topLeft() + QPointF(30, -80));
    tap(GetParam().feedbackRow);
    EXPECT_FALSE(isListOpen());

    // A row does not wait for the time that must pass between two taps.
    goTo(4);
    screen().click(GetParam().wishes);
    screen().wait(300ms);
    tap(GetParam().outlineRow);

    EXPECT_THAT(requests,
                ElementsAre(Request(-102, 3, Kind::KIND_FEEDBACK), Request(-101, 4, Kind::KIND_OUTLINE)));
}

TEST_P(BottomBarTest, TheListClosesAtASecondPressAResizeOrAClickElsewhereWhichStillActs)
{
    startGuide();
    goTo(2);
    screen().click(GetParam().wishes);
    tap(GetParam().wishes);
    // The second press follows at once: the mouse closes the list with it, while touch ignores it
    // and the list stays open. The third press then turns each state round, hence the opposite
    // expectation.
    EXPECT_EQ(isListOpen(), GetParam().touch);
    tap(GetParam().wishes);
    EXPECT_NE(isListOpen(), GetParam().touch);

    screen().resize({960, 500});
    EXPECT_FALSE(isListOpen());

    // The resize has closed the list in both variants, so this tap opens it in both.
    tap(GetParam().wishes);
    screen().press(screen().bounds(GetParam().repeat).center());
    saveScreenshot("bar-small");
    // In the small window the captions must still fit without being cut short.
    for (const QString& caption : {GetParam().feedbackRow, GetParam().outlineRow})
        EXPECT_FALSE(screen().item(caption).property("truncated").toBool());
    screen().release();
    EXPECT_FALSE(isListOpen());

    screen().wait(1s);
    // The click that closed the list also reached the repeat button: step 2 is playing again, and
    // no system step was asked for.
    EXPECT_EQ(stepId(), 2);
    EXPECT_EQ(beans().playback.playState(), PlaybackStates::PLAY);
    EXPECT_THAT(requests, IsEmpty());
}

TEST_P(BottomBarTest, NothingHappensWithoutAStepAndTheLogoNeedsAHomePage)
{
    startGuide({.autoStart = false});
    for (const char* name : {"btnLeftGroup", "btnLogo", "btnRightGroup"})
        tap(name);
    // Without autostart no step is current, which reads as 0.
    EXPECT_EQ(stepId(), 0);
    EXPECT_FALSE(isListOpen());
    EXPECT_THAT(hostPage.opened, IsEmpty());

    // The address is in place before the guide starts again. Before, the same tap on the logo
    // opened nothing.
    settings.homePageAddress = QUrl("https://example.org/");
    startGuide();
    tap("btnLogo");
    EXPECT_THAT(hostPage.opened, ElementsAre(settings.homePageAddress));
}

TEST_P(BottomBarTest, AFingerLightsTheLeftButtonOnlyAfterAPauseAndItsTapLeavesNoLightBehind)
{
    startGuide();
    goTo(2);
    auto& left = dynamic_cast<TouchPressButton&>(screen().item("btnLeftGroup"));
    const QPointF centre = screen().bounds("btnLeftGroup").center();
    const auto touchDown = [&] {
        screen().press(centre);
        const bool isLit = left.hasBeenClickedMultitouch();
        // The finger leaves the button before it lifts, so the touch does not count as a tap on
        // it.
        screen().moveTo(centre + QPointF(0, -300));
        screen().release();
        // 800 ms is too short a pause for the next touch-down to light the button. The third comes
        // 1.6 s after the first, yet stays dark because the second renewed the time. The further
        // second waited below is enough.
        screen().wait(800ms);
        return isLit;
    };

    // Every touch-down renews the time that the next one waits for, also one that does not count.
    EXPECT_THAT((std::vector{touchDown(), touchDown(), touchDown()}),
                ElementsAre(GetParam().touch, false, false));
    EXPECT_FALSE(left.hasBeenClickedMultitouch());

    screen().wait(1s);
    screen().press(centre);
    EXPECT_TRUE(left.showsOverLook());
    screen().release();
    screen().settle();
    EXPECT_FALSE(left.hasBeenClickedMultitouch());
    EXPECT_FALSE(left.showsOverLook());
}

TEST_P(BottomBarTest, AFingerLightsARowFromItsPressAndTheNextOpeningShowsItUnlit)
{
    startGuide();
    goTo(2);
    tap(GetParam().wishes);
    // The caption is a child of the row's button, so the button is its parent. The cast throws if
    // that ever changes.
    auto& row = dynamic_cast<TouchPressButton&>(*screen().item(GetParam().outlineRow).parentItem());
    const QPointF centre = screen().bounds(GetParam().outlineRow).center();

    screen().press(centre);
    // Unlike the left button, a row lights at once, although the tap that opened the list came
    // just before.
    EXPECT_EQ(row.hasBeenClickedMultitouch(), GetParam().touch);
    screen().moveTo(centre + QPointF(0, -300));
    EXPECT_FALSE(row.hasBeenClickedMultitouch());
    screen().release();

    screen().wait(600ms);
    screen().press(centre);
    screen().release();
    // The row is still read after the list has closed, because any light left on it now would show
    // at the next opening.
    ASSERT_FALSE(isListOpen());
    EXPECT_FALSE(row.hasBeenClickedMultitouch());
    EXPECT_FALSE(row.showsOverLook());
}

} // namespace
} // namespace tamo
