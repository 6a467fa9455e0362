/*
 * Works the wheel of the player: its responses and their group lists, the playback buttons, links
 * and attachments. Most tests share the guide of wheelGuide(), start it with startGuide() and move
 * to the step they need with goOnTo(); those on a random group and on the media pane build a guide
 * of their own. They compare the view's response objects with what is drawn, and some listen on
 * the bus. A finger's tap that follows the last one too closely is dropped, so tests about timing
 * use screen().click() or press() with waits of their own instead of tap().
 */
#include "playback/LinkClickedEvent.h"
#include "support/app/PlayerDriver.h"
#include "support/core/NoticeLog.h"
#include "views/controls/TouchPressButton.h"
#include "views/wheel/WheelButton.h"

#include <gmock/gmock.h>

#include <set>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace tamo {
namespace {

using namespace guide;

// Holds the texts that the player supplies in its own language. Labels written by the guide, such
// as "Next please", are the same in both variants and stand in the tests as they are.
struct Variant {
    const char* name;
    bool touch;
    QString chapterNote;
    QString holdOn;
    QString goOn;
    QString endStep;
    QString completeTheForm;
    QString skipTo;
};

const Variant VARIANTS[] = {
    {"EnglishWithMouse", false, "", "Hold on.", "Go on.", "I got it, thanks.",
     "Complete the Form before continuing", "Skip to:"},
    {"HebrewWithTouch", true, "hebrew", "רגע.", "המשך.", "הבנתי, תודה.", "יש להשלים את הטופס לפני שממשיכים",
     "דלג אל:"},
};

void PrintTo(const Variant& variant, std::ostream* stream)
{
    *stream << variant.name;
}

Element spoken(int id, int duration = 3000)
{
    return instruction(id * 10, 0, duration, "Listen.");
}

// A note that begins with "in;" puts the choice into its group's list, and an empty one leaves it
// as a response of its own beside the group, as with 330. The label comes from the title, "Choice
// 330".
Element choice(int id, const QString& note, int firstStepId)
{
    return content(id, {step(firstStepId).next(9).with({spoken(firstStepId)})})
        .title(QStringLiteral("Choice %1").arg(id))
        .note(note);
}

/// A group of many, nine of which are too many to show at once.
Elements manyChoices(int id, int count)
{
    // For zone 600 the choices get the ids 610 to 690 and lead to the steps 611 to 691. The count
    // has to stay below 10, since a tenth choice would take the id 700, which is the next zone's.
    Elements choices;
    for (int index = 1; index <= count; ++index)
        choices.push_back(choice(id + index * 10, "in;", id + index * 10 + 1));
    return choices;
}

/// The start screen 1; step 2 with links; 3 with a group of choices and a plain one; 4 with a random help
/// topic and a skip; 5 with a required form; 6 with a long group, 7 with a long group of topics and 8 with a
/// group of seven; 9 is the end.
Element wheelGuide(const Options& options)
{
    // The three parts of the start step's note are labels for different visits: the first is
    // offered to a new user, the other two once there is a place to go back to. Steps 2 and 5 lead
    // on to 3 and 2, so a test can pass them by their response, while 3, 6 and 8 can be left only
    // by a choice.
    return project(
        {step(1, "Start").next(2).note("Let's go;Start over;Go on where I left").with({spoken(1, 500)}),
         step(2, "Links")
             .next(3)
             .note("Next please")
             .with({spoken(2),
                    links(20, {"https://example.org/grind", "run:rm", "www.example.org/guide",
                               "www.example.org:8080/x", "localhost:8080/x"})
                        .at(1000, 1000)
                        .note("About grinding;Danger"),
                    attachment(21, "cards\\Recipe.PDF")}),
         step(3, "Choose").with({spoken(3), choose(30, 300)}),
         step(4, "Help")
             .next(9)
             .note("Done")
             .set("helpZoneId", 40)
             .with({spoken(4), help(40, 400), skip(41, 9, "the end")}),
         step(5, "Form")
             .next(2)
             .note("Carry on")
             .with({spoken(5),
                    form(50, "Brew log", {field(51, "Name;required")}).at(0, 1000).set("required", "true")}),
         step(6, "Many").with({spoken(6), choose(60, 600)}),
         step(7, "Topics").next(9).set("helpZoneId", 70).with({spoken(7), help(70, 700)}),
         step(8, "Seven").with({spoken(8), choose(80, 800)}),
         step(9, "End").note("Once more").with({spoken(9, 500)}),
         chooseZone(300, {choice(310, "in;first", 311), choice(320, "in;second", 321), choice(330, "", 331)})
             .title("Pick a method"),
         chooseZone(600, manyChoices(600, 9)).title("So many ways"),
         helpZone(700, manyChoices(700, 9)).title("So much more"),
         chooseZone(800, manyChoices(800, 7)).title("Seven ways"),
         helpZone(400, {choice(410, "in;", 411), choice(420, "in;", 421)})
             .title("Tell me more")
             .note("random;")},
        options);
}

/// How opaque the item is drawn, with all that holds it.
qreal drawnOpacity(const QQuickItem& item)
{
    // Opacity in Qt Quick applies to an item and all its children, so the values multiply up the
    // chain: 0.5 inside a parent of 0.5 is drawn at 0.25.
    qreal opacity = 1;
    for (const QQuickItem* holder = &item; holder; holder = holder->parentItem())
        opacity *= holder->opacity();
    return opacity;
}

class WheelTest : public testing::TestWithParam<Variant>, protected PlayerDriver {
protected:
    void startGuide()
    {
        device.touch = GetParam().touch;
        start(wheelGuide({.chapterNote = GetParam().chapterNote}));
        playToEnd();
    }

    /// The texts of the responses on the wheel, top slot first.
    QStringList goTexts()
    {
        // Read from the view and not from the screen, as the responses can exist while they are
        // not shown, for example during a replay.
        QStringList texts;
        for (const auto& response : views().media.goResponseButtons())
            texts.push_back(response->label());
        return texts;
    }

    void saveScreenshot(const QString& name) { screen().saveScreenshot(name + '-' + GetParam().name); }

    /// On either side of the wheel the rows of an open list are as wide as its response, and the bar stands
    /// in the room just past their right edge.
    void expectRowsAsWideAsTheResponseAndTheBarJustPastThem(const QString& response)
    {
        // The list has to be open and its bar in use. The response is given by its item name,
        // "goTop" or "moreTop", since the two kinds stand on different sides of the wheel.
        const QRectF button = screen().bounds(response);
        const QRectF list = screen().bounds("groupList");
        const QRectF bar = screen().bounds("groupListBar");
        EXPECT_EQ(list.left(), button.left());
        EXPECT_EQ(list.width(), button.width());
        EXPECT_GE(bar.left(), button.right());
        EXPECT_LE(bar.right(), button.right() + GoMoreResponseButton::SCROLLER_WIDTH);
    }
};

INSTANTIATE_TEST_SUITE_P(, WheelTest, testing::ValuesIn(VARIANTS), testing::PrintToStringParamName());

TEST_P(WheelTest, TheUserGoesOnThroughTheStartANextStepAndAChoiceFromAGroup)
{
    startGuide();
    saveScreenshot("wheel-start");
    tap("Let's go");
    playToEnd();
    EXPECT_EQ(stepId(), 2);
    EXPECT_THAT(goTexts(), ElementsAre("Next please"));
    tap("Next please");
    playToEnd();
    EXPECT_EQ(stepId(), 3);

    // The group unfolds its members; the plain choice stands beside it.
    EXPECT_THAT(goTexts(), ElementsAre("Pick a method", "Choice 330"));
    tap("Pick a method");
    EXPECT_TRUE(screen().shows("Choice 310"));
    saveScreenshot("wheel-group");
    tap("Pick a method");
    EXPECT_FALSE(screen().shows("Choice 310"));
    tap("Pick a method");
    tap("Choice 320");
    playToEnd();
    EXPECT_EQ(stepId(), 321);

    // The start screen now offers to go on where the user left.
    goOnTo(1);
    // The first label, "Let's go", has given way to the other two, and the one that goes on stands
    // above the one that starts over.
    EXPECT_THAT(goTexts(), ElementsAre("Go on where I left", "Start over"));
    tap("Go on where I left");
    playToEnd();
    EXPECT_EQ(stepId(), 321);
}

TEST_P(WheelTest, ARolesPictureStandsAgainstItsLabelBeforeItInTheLanguagesDirection)
{
    startGuide();
    const QRectF picture = screen().bounds("roleImage");
    const QRectF ink = screen().bounds("Let's go");
    const bool isHebrew = !GetParam().chapterNote.isEmpty();
    // Measured from the edge that faces the picture, which is the right edge of the text in
    // Hebrew. A picture from 100 to 120 and a text that starts at 126 give a gap of 6; an overlap
    // would be negative.
    const qreal gap = isHebrew ? picture.left() - ink.right() : ink.left() - picture.right();
    EXPECT_GE(gap, 0);
    EXPECT_LE(gap, 12);
    EXPECT_TRUE(screen().bounds("goTop").contains(picture));
}

TEST_P(WheelTest, KilledInTheMiddleTheGuideGoesOnWhereTheUserLeftWithItsCheckMarks)
{
    startGuide();
    tap("Let's go");
    playToEnd();
    tap("Next please");
    playToEnd();
    tap("Choice 330");
    playToEnd();
    ASSERT_EQ(stepId(), 331);
    quit();
    // An application that starts anew has no page address that names a step.
    hostPage.setFragment({});

    // Started without a guide being passed, so the place to go on from and the check marks have to
    // come from what was stored.
    start();
    playToEnd();
    EXPECT_EQ(stepId(), 1);
    EXPECT_THAT(goTexts(), ElementsAre("Go on where I left", "Start over"));
    tap("Go on where I left");
    playToEnd();
    EXPECT_EQ(stepId(), 331);
    goOnTo(3);
    EXPECT_THAT(goTexts(), ElementsAre("Pick a method", "Choice 330"));
    EXPECT_FALSE(views().media.goResponseButtons().at(0).isVerified()) << "a group has no mark of its own";
    EXPECT_TRUE(views().media.goResponseButtons().at(1).isVerified());
    EXPECT_TRUE(screen().shows("verification"));
    quit();

    // A quiz does not tell which ways the user has taken.
    start(wheelGuide({.chapterNote = GetParam().chapterNote + ";quiz mode"}));
    playToEnd();
    goOnTo(3);
    // The same response was verified under the plain chapter note a moment ago; only ";quiz mode"
    // has been added to that note.
    EXPECT_FALSE(views().media.goResponseButtons().at(1).isVerified());
    EXPECT_FALSE(screen().shows("verification"));
}

TEST_P(WheelTest, AReplayMakesTheResponsesAnewAndTheyTakeNoTapsBeforeTheEnd)
{
    startGuide();
    goOnTo(3);
    // Taken while the response shows, because the click during the replay has to land where it
    // will stand again.
    const QRectF slot = screen().bounds("goTop");

    beans().playback.replayCurrentStep();
    // The replay need not be running as soon as it is asked for, and the click below means nothing
    // unless the step is playing.
    ASSERT_TRUE(screen().waitFor([this] { return beans().playback.playState() == PlaybackStates::PLAY; }));
    screen().wait(500ms);
    EXPECT_FALSE(screen().shows("Pick a method"));
    screen().click(slot.center());
    screen().wait(1s);
    EXPECT_FALSE(views().media.goResponseButtons().at(0).isListOpen());

    playToEnd();
    EXPECT_TRUE(screen().shows("Pick a method"));
    EXPECT_THAT(goTexts(), ElementsAre("Pick a method", "Choice 330"));
}

TEST_P(WheelTest, TheLowestRowOfAListFadesInAndEachOneAboveItShowsWholeAsItsSlideBegins)
{
    startGuide();
    goOnTo(3);
    screen().click("Pick a method");
    // The times count from the click that opened the list: at 60 ms the lowest row is half faded
    // in, at 140 ms the second one is whole and starts to slide, and 200 ms later it stands
    // higher. A change to the list's timing moves all three.
    screen().wait(60ms);
    const qreal lowest = drawnOpacity(screen().item("Choice 310"));
    EXPECT_GT(lowest, 0.2);
    EXPECT_LT(lowest, 0.8);
    EXPECT_FALSE(screen().shows("Choice 320")) << "it waits for its turn";

    screen().wait(80ms);
    EXPECT_EQ(drawnOpacity(screen().item("Choice 320")), 1);
    // Items come in the order in which they are drawn, so a higher index lies on top.
    const QList<QQuickItem*> backToFront = screen().items();
    EXPECT_GT(backToFront.indexOf(&screen().item("Choice 310")),
              backToFront.indexOf(&screen().item("Choice 320")))
        << "it comes out from behind the row below it";
    const QRectF sliding = screen().bounds("Choice 320");
    screen().wait(200ms);
    EXPECT_LT(screen().bounds("Choice 320").top(), sliding.top()) << "it was still on its way up";
}

TEST_P(WheelTest, APressOutsideAnOpenListClosesItAtOnceAndTellsTheTiles)
{
    startGuide();
    goOnTo(3);
    tap("Pick a method");
    ASSERT_TRUE(screen().shows("Choice 310"));
    // Made after the list has opened, so that it records the closing alone.
    NoticeLog tiles(beans().bus, ResponsePMEvent::GOON_HIDE_RESPONSES);

    // A press without its release, since the list has to close on the press already. The release
    // further on must not send a second notice.
    screen().press(screen().bounds("imgWheel").center());
    EXPECT_FALSE(views().media.goResponseButtons().at(0).isListOpen());
    EXPECT_FALSE(screen().shows("Choice 310"));
    EXPECT_THAT(tiles.take(), ElementsAre(ResponsePMEvent::GOON_HIDE_RESPONSES.text()));
    screen().release();
    EXPECT_THAT(tiles.take(), IsEmpty());
}

TEST_P(WheelTest, APressedResponseAndAPressedRowAreLabelledInBlack)
{
    const auto colour = [this](const QString& label) {
        return screen().item(label).property("color").value<QColor>().name();
    };
    const QString black = "#000000";
    // Black from the press, whose release then answers.
    const auto pressAndAnswer = [&](const QString& label, int reachedStepId) {
        // Without this check a label that is black at all times would pass.
        EXPECT_NE(colour(label), black);
        screen().press(screen().bounds(label).center());
        EXPECT_EQ(colour(label), black);
        screen().release();
        playToEnd();
        EXPECT_EQ(stepId(), reachedStepId);
    };
    startGuide();
    goOnTo(3);
    pressAndAnswer("Choice 330", 331);

    goOnTo(3);
    tap("Pick a method");
    EXPECT_EQ(colour("Pick a method"), black) << "a group stands pressed while its list is open";
    pressAndAnswer("Choice 310", 311);
}

TEST_P(WheelTest, ALongGroupListScrollsWithItsBar)
{
    startGuide();
    goOnTo(6);
    tap("So many ways");
    EXPECT_TRUE(screen().shows("Choice 610"));
    EXPECT_FALSE(screen().shows("Choice 690"));
    const QRectF bar = screen().bounds("groupListBar");
    // Nine rows do not fit into the room of seven and a half, so the list needs its bar. The rows
    // grow upwards from the response, which is why 610 shows at first and 690 does not.
    EXPECT_NEAR(bar.height(), 7.5 * GoMoreResponseButton::GROUP_BUTTON_HEIGHT, 1);
    expectRowsAsWideAsTheResponseAndTheBarJustPastThem("goTop");
    saveScreenshot("wheel-long-group");

    // Ends one pixel inside the top of the bar, so the thumb goes as far up as it can and brings
    // the last rows into view.
    screen().drag(screen().bounds("thumb").center(), bar.topLeft() + QPointF(bar.width() / 2, 1));
    screen().wait(500ms);
    EXPECT_TRUE(screen().shows("Choice 690"));
    EXPECT_FALSE(screen().shows("Choice 610"));
    tap("Choice 690");
    playToEnd();
    EXPECT_EQ(stepId(), 691);
}

TEST_P(WheelTest, ALongListOfTopicsKeepsItsBarJustPastItsRowsAndReachesOverTheTrailToTheTopOfTheScreen)
{
    startGuide();
    screen().resize({960, 500});
    goOnTo(7);
    tap("So much more");
    saveScreenshot("wheel-long-topics-small");
    const QRectF response = screen().bounds("moreTop");
    const QRectF list = screen().bounds("groupList");
    expectRowsAsWideAsTheResponseAndTheBarJustPastThem("moreTop");
    // The list stands on its response and grows upwards; in this low window it fills all the room
    // to the top edge, where the crumbs are. It has to be drawn after them, or its upper rows
    // would lie hidden.
    EXPECT_NEAR(list.bottom(), response.top(), 1);
    EXPECT_NEAR(list.top(), 0, 1);
    const QList<QQuickItem*> backToFront = screen().items();
    EXPECT_GT(backToFront.indexOf(&screen().item("groupList")),
              backToFront.indexOf(&screen().item("breadCrumbs")));
    // The first topic is the lowest row, so it can be tapped without any scrolling.
    tap("Choice 710");
    playToEnd();
    EXPECT_EQ(stepId(), 711);
}

TEST_P(WheelTest, AShortListCutToFitTheScreenShowsItsBar)
{
    startGuide();
    goOnTo(8);
    tap("Seven ways");
    // Seven rows stay under the limit of seven and a half, so the list takes its full height.
    EXPECT_EQ(screen().bounds("groupList").height(), 7 * GoMoreResponseButton::GROUP_BUTTON_HEIGHT);
    EXPECT_FALSE(screen().shows("groupListBar")) << "all its rows show";

    screen().resize({960, 500});
    // Opens the list anew in the smaller window, and with click(), because the waits that follow
    // are counted from this moment.
    screen().click("Seven ways");
    EXPECT_LT(screen().bounds("groupList").height(), 7 * GoMoreResponseButton::GROUP_BUTTON_HEIGHT);
    // Clear while its seven rows come in, one after the other.
    screen().wait(860ms);
    // The bar is still away at 860 ms and there at 900 ms, once the last row is in.
    EXPECT_FALSE(screen().shows("groupListBar"));
    screen().wait(40ms);
    EXPECT_TRUE(screen().shows("groupListBar"));
    expectRowsAsWideAsTheResponseAndTheBarJustPastThem("goTop");
    saveScreenshot("wheel-cut-group-small");
}

TEST_P(WheelTest, ARandomTopicOpensOneOfItsMembersAndTheSkipShowsItsKind)
{
    startGuide();
    goOnTo(4);
    // The space belongs to the joined text: "Skip to:" and " the end" give "Skip to: the end".
    const QString skip = GetParam().skipTo + " the end";
    EXPECT_THAT(goTexts(), testing::UnorderedElementsAre("Done", skip));
    saveScreenshot("wheel-help");
    tap("Tell me more");
    playToEnd();
    // The draw is random, so either of the two topics' steps is right.
    EXPECT_THAT(stepId(), testing::AnyOf(411, 421));

    goOnTo(4);
    tap(skip);
    playToEnd();
    EXPECT_EQ(stepId(), 9);
    // The end offers to start again, and forgets the history.
    tap("Once more");
    playToEnd();
    EXPECT_EQ(stepId(), 2);
    EXPECT_THAT(beans().model.stepHistoryList(), ElementsAre(2));
}

TEST_P(WheelTest, ARandomGroupDrawsFromEveryChoiceOfItsZoneAlsoThoseBesideIt)
{
    device.touch = GetParam().touch;
    start(
        project({step(1).next(3).with({spoken(1, 500)}), step(3, "Choose").with({spoken(3), choose(30, 300)}),
                 chooseZone(300, {choice(310, "in;", 311), choice(320, "in;", 321), choice(330, "", 331)})
                     .title("Surprise me")
                     .note("random;")},
                {.chapterNote = GetParam().chapterNote}));
    playToEnd();

    std::set<int> reached;
    // Were the draw even among the three, a given one would be missed in all 30 rounds with a
    // chance of (2/3)^30, about 5 in a million, so a failure here points to the draw and hardly to
    // bad luck.
    for (int draw = 0; draw < 30; ++draw) {
        goOnTo(3);
        ASSERT_THAT(goTexts(), ElementsAre("Surprise me", "Choice 330"));
        tap("Surprise me");
        playToEnd();
        reached.insert(stepId());
    }
    // The set is sorted and holds each step once, so the order of the draws does not matter.
    EXPECT_THAT(reached, ElementsAre(311, 321, 331));
}

TEST_P(WheelTest, ARequiredFormHoldsTheWayOnInGreyWithoutItsMarks)
{
    startGuide();
    // Visited first because the response of step 5 leads back to step 2. That makes the response
    // verified, and the test can then see that its mark stays hidden while the form holds it.
    goOnTo(2);
    goOnTo(5);
    const auto& response = views().media.goResponseButtons().at(0);
    EXPECT_FALSE(response.isEnabled());
    EXPECT_TRUE(screen().shows(GetParam().completeTheForm));
    EXPECT_TRUE(response.isVerified());
    EXPECT_FALSE(screen().shows("verification"));
    saveScreenshot("wheel-form");
    // The form is still empty, so the tap on the disabled response has to leave the user on step
    // 5.
    tap("Carry on");
    EXPECT_EQ(stepId(), 5);
}

TEST_P(WheelTest, ThePlaybackButtonsHoldOnGoOnAndEndTheStep)
{
    startGuide();
    goOnTo(2);
    beans().playback.replayCurrentStep();
    ASSERT_TRUE(screen().waitFor([this] { return beans().playback.playState() == PlaybackStates::PLAY; }));
    // The playback buttons come with the mouse over the wheel; a finger has no hover and has to
    // tap it.
    if (GetParam().touch)
        screen().click(screen().bounds("imgWheel").center());
    else
        screen().moveTo(screen().bounds("imgWheel").center());
    screen().wait(600ms);
    saveScreenshot("wheel-playing");
    tap(GetParam().holdOn);
    EXPECT_EQ(beans().playback.playState(), PlaybackStates::PAUSE);
    // The way to go on has to stay there through a long pause and not vanish with time.
    screen().wait(2s);
    EXPECT_TRUE(screen().shows(GetParam().goOn));
    tap(GetParam().goOn);
    EXPECT_EQ(beans().playback.playState(), PlaybackStates::PLAY);

    if (GetParam().touch)
        screen().click(screen().bounds("imgWheel").center());
    else
        screen().moveTo(screen().bounds("imgWheel").center() + QPointF(1, 0));
    screen().wait(600ms);
    tap(GetParam().endStep);
    // The step goes straight to its end without playing the rest, and a second later its response
    // is there.
    EXPECT_EQ(beans().playback.playState(), PlaybackStates::END);
    screen().wait(1s);
    EXPECT_TRUE(screen().shows("Next please"));
}

TEST_P(WheelTest, APlaybackButtonLooksTouchedFromAFingersPressUntilItLeavesOrTheTapIsDrawn)
{
    const bool touch = GetParam().touch;
    startGuide();
    goOnTo(2);
    beans().playback.replayCurrentStep();
    ASSERT_TRUE(screen().waitFor([this] { return beans().playback.playState() == PlaybackStates::PLAY; }));
    screen().click(screen().bounds("imgWheel").center());
    screen().wait(600ms);
    // A cast to a reference throws if the item is of another class, so these lines also check the
    // types behind the two names.
    auto& toggle = dynamic_cast<WheelToggleButton&>(screen().item("btnPlayPause"));
    auto& back = dynamic_cast<WheelButton&>(screen().item("btnBack"));

    screen().press(screen().bounds("btnBack").center());
    EXPECT_EQ(back.hasBeenClickedMultitouch(), touch);
    // Carrying the finger off the button takes its look away before the release, so the press ends
    // without a click on it.
    screen().moveTo(screen().bounds("btnBack").center() + QPointF(0, -300));
    EXPECT_FALSE(back.hasBeenClickedMultitouch());
    screen().release();

    screen().wait(600ms);
    screen().click("btnPlayPause");
    screen().settle();
    EXPECT_FALSE(toggle.hasBeenClickedMultitouch());
    EXPECT_TRUE(toggle.isSelected());
    EXPECT_EQ(beans().playback.playState(), PlaybackStates::PAUSE);

    // A finger's second tap comes too soon: the toggle flips back, and keeps the look of the finger on it.
    screen().click("btnPlayPause");
    screen().settle();
    // The mouse's second click clears the selection, so false is expected there. The finger's is
    // dropped by the gate, which leaves the toggle selected and lit and the playback paused.
    EXPECT_EQ(toggle.isSelected(), touch);
    EXPECT_EQ(toggle.hasBeenClickedMultitouch(), touch);
    if (touch) {
        EXPECT_TRUE(screen().shows(GetParam().goOn));
        EXPECT_EQ(beans().playback.playState(), PlaybackStates::PAUSE);
    }
}

TEST_P(WheelTest, AFingerLightsAResponsesTabOnlyWithAPressThatTheGateWouldTakeAndAClosingListTakesTheLight)
{
    const bool touch = GetParam().touch;
    startGuide();
    goOnTo(3);
    screen().wait(1s);
    const GoMoreResponseButton& group = views().media.goResponseButtons().at(0);
    const GoMoreResponseButton& choice = views().media.goResponseButtons().at(1);
    auto& groupButton = dynamic_cast<TouchPressButton&>(screen().item("goTop"));
    auto& choiceButton = dynamic_cast<TouchPressButton&>(screen().item("goMid"));
    const auto tab = [](const TouchPressButton& button) { return button.property("tab").toUrl().fileName(); };
    const QPointF choiceCentre = screen().bounds("Choice 330").center();
    // Far enough below the choice to be off its button.
    const QPointF away = choiceCentre + QPointF(0, 60);

    // The click that opened the list is too recent: the button takes the finger's light, its tab does not.
    screen().click("Pick a method");
    ASSERT_TRUE(group.isListOpen());
    // Comes right after the click, with no wait between. The flag on the button and the lit tab
    // are two separate things: the first follows the finger at once, the second only when the gate
    // would take the tap.
    screen().press(choiceCentre);
    EXPECT_EQ(choiceButton.hasBeenClickedMultitouch(), touch);
    EXPECT_FALSE(choice.isTabLit());
    screen().moveTo(away);
    EXPECT_FALSE(choiceButton.hasBeenClickedMultitouch());
    screen().release();
    EXPECT_FALSE(group.isListOpen()) << "a press outside the list";

    screen().wait(600ms);
    // The same press after a pause of 600 ms now lights the tab as well. With the mouse the tab
    // picture still goes down, but the response does not count as lit.
    screen().press(choiceCentre);
    EXPECT_EQ(choice.isTabLit(), touch);
    EXPECT_EQ(tab(choiceButton), "goChoopChickMidDown.svg");
    screen().moveTo(away);
    EXPECT_FALSE(choice.isTabLit());
    screen().release();

    screen().wait(600ms);
    tap("Pick a method");
    ASSERT_TRUE(group.isListOpen());
    EXPECT_EQ(groupButton.hasBeenClickedMultitouch(), touch);
    EXPECT_EQ(tab(groupButton), "goChoopChickTopDown.svg");
    tap("Pick a method");
    EXPECT_FALSE(group.isListOpen());
    EXPECT_FALSE(groupButton.hasBeenClickedMultitouch());
    EXPECT_FALSE(group.isTabLit());
    // The mouse still rests on it.
    EXPECT_EQ(tab(groupButton), touch ? "goChoopChickTopUp.svg" : "goChoopChickTopOver.svg");
}

TEST_P(WheelTest, AGroupOnTheMediaPaneStandsOpenWithItsTilesAtTheEndAndItsTapsHideAndShowThem)
{
    device.touch = GetParam().touch;
    start(project({step(1).next(2).with({spoken(1)}),
                   step(2).with({spoken(2), choose(20, 30).at(0, 3000).onMediaPane()}),
                   chooseZone(30, {choice(31, "in;", 32), choice(33, "in;", 34)}).title("Let me choose")},
                  {.chapterNote = GetParam().chapterNote}));
    goOnTo(2);
    screen().wait(1s);
    // Made once the group already stands open, so the log holds nothing but the answers to the two
    // taps: first hide, then show.
    NoticeLog tiles(beans().bus, ResponsePMEvent::GOON_SHOW_RESPONSES, ResponsePMEvent::GOON_HIDE_RESPONSES);
    const GoMoreResponseButton& group = views().media.goResponseButtons().at(0);
    const auto& groupButton = dynamic_cast<TouchPressButton&>(screen().item("goTop"));
    ASSERT_TRUE(group.isDown());
    EXPECT_TRUE(screen().shows("Choice 31"));

    tap("Let me choose");
    EXPECT_FALSE(group.isDown());
    EXPECT_FALSE(screen().shows("Choice 31"));
    EXPECT_FALSE(groupButton.hasBeenClickedMultitouch());
    tap("Let me choose");
    EXPECT_TRUE(group.isDown());
    EXPECT_TRUE(screen().shows("Choice 31"));
    EXPECT_THAT(tiles.take(), ElementsAre(ResponsePMEvent::GOON_HIDE_RESPONSES.text(),
                                          ResponsePMEvent::GOON_SHOW_RESPONSES.text()));
}

TEST_P(WheelTest, LinksAndAttachmentsOpenThroughTheSystemsOpener)
{
    std::vector<std::pair<int, QString>> clicks;
    startGuide();
    // Declared after clicks, which its handler fills by reference, so it is destroyed first.
    Subscription watch =
        beans().bus.subscribe(LinkClickedEvent::LINK_CLICKED, [&](const LinkClickedEvent::Link& link) {
            clicks.emplace_back(link.id, link.url);
        });
    // Raised on the bus so that the test can watch the step while it plays and look at the links
    // at set times.
    beans().bus.raise(ResponsePMEvent::GOON_ITEM_CLICK, {beans().model.getElementById<StepVO>(2)});
    // The links have their place from 1000 to 2000 ms: they show at 1200, are gone past 2100, and
    // come back on the wheel at the end of the step.
    ASSERT_TRUE(screen().waitFor([this] { return beans().playback.currentTime() > 1200; }));
    EXPECT_TRUE(screen().shows("About grinding"));
    ASSERT_TRUE(screen().waitFor([this] { return beans().playback.currentTime() > 2100; }));
    EXPECT_FALSE(screen().shows("About grinding"));

    playToEnd();
    saveScreenshot("wheel-links");
    // A link's caption is centred on its button, in a label 20 px narrower than the button.
    const QQuickItem& caption = screen().item("About grinding");
    const QQuickItem& button = *caption.parentItem();
    EXPECT_EQ(caption.width(), button.width() - 20);
    EXPECT_EQ(caption.x() + caption.width() / 2, button.width() / 2);
    EXPECT_EQ(caption.property("horizontalAlignment").toInt(), Qt::AlignHCenter);

    // The note names the first two links only; the others go by their address, and the attachment
    // by the file name at the end of its path. "Danger" is the link with "run:rm", which appears
    // in neither list below.
    tap("About grinding");
    tap("Danger");
    tap("www.example.org/guide");
    tap("www.example.org:8080/x");
    tap("localhost:8080/x");
    tap("Recipe.PDF");
    // An address without a scheme is of the web, also where its host has a port; one of another scheme is
    // never opened. The log keeps the address as the guide wrote it.
    EXPECT_THAT(clicks, ElementsAre(Pair(20, "https://example.org/grind"), Pair(20, "www.example.org/guide"),
                                    Pair(20, "www.example.org:8080/x"), Pair(20, "localhost:8080/x")));
    // The shipped guide lies beside the program, which the folder of its files names from the root.
    EXPECT_THAT(hostPage.opened,
                ElementsAre(QUrl("https://example.org/grind"), QUrl("http://www.example.org/guide"),
                            QUrl("http://www.example.org:8080/x"), QUrl("http://localhost:8080/x"),
                            QUrl::fromLocalFile("/program/tamoproj/cards/Recipe.PDF")));

    // A link that nothing on the system opens was not followed.
    hostPage.opens = false;
    tap("About grinding");
    // The five opened before and this attempt make 6, as the page notes an address even when it
    // cannot open it. The clicks stay at 4: the attachment raised none, and neither did this link.
    EXPECT_EQ(hostPage.opened.size(), 6U);
    EXPECT_EQ(clicks.size(), 4U);
}

} // namespace
} // namespace tamo
