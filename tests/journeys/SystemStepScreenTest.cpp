/*
 * Opens the player's outline, feedback and rating screens by taps and checks what the user sees,
 * what the model keeps and what a local server receives. Each test calls startGuide(), which plays
 * step 1 to its end; the tests that send make their ServerRig before that. openFromList() then
 * leads from a step to a screen, and submitAndSend() through the send dialog. Edits go into the
 * model, so the tests leave a screen by its finished button, its way back or a crumb and read the
 * model again to see whether they stayed. Every test runs for both entries of VARIANTS.
 */
#include "playback/SystemStepEvent.h"
#include "support/app/ServerRig.h"
#include "views/controls/TouchPressButton.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace tamo {
namespace {

using namespace guide;
using Behaviour = LocalServer::Behaviour;

struct Variant {
    const char* name;
    bool touch;
    QString chapterNote;
    QString wishes;
    QString outlineRow;
    QString feedbackRow;
    QString rate;
    QString finished;
    QString goBack;
    QString prompt;
    // Only the front of a label, with its space at the end: the tests add the step's title and a
    // full stop, so "Take me to: " and "Filter" become "Take me to: Filter.".
    QString takeMeTo;
    QString send;
    QString close;
    QString suggestionSubject;
    QString suggestionSentence;
};

// The entries are filled by position, and most fields are strings, so a swapped pair would still
// compile; keep to the order of Variant. Language and touch change together, so a failure in one
// entry alone can come from either.
const Variant VARIANTS[] = {
    {"EnglishWithMouse", false, "", "I'd like to…", "see the outline.", "submit a response.",
     "Rate this Wizlet.", "Ok, I'm finished for now.", "Nevermind, let's go back.",
     "[Select where you\u2019d like to go]", "Take me to: ", "Send", "Close",
     "Response submitted for the Wizlet: 'Test guide'!",
     "wanted to respond with '' in step 'Grind' in Wizlet 'Test guide' but couldn't"},
    {"HebrewWithTouch", true, "hebrew", "אני רוצה…", "לראות את תוכן העיניינים.", "לשלוח הצעה לתגובה.",
     "דרג את המדריך הזה.", "אוקיי, סיימתי לעכשיו.", "לא משנה, בוא נחזור חזרה.", "[בחר להיכן אתה רוצה ללכת.]",
     "קח אותי אל: ", "שלח", "סגירה", "הצעה לתגובה נשלחה עבור הויזלט: 'Test guide'!",
     "רצה להגיב ב'' בשלב 'Grind' בויזלט 'Test guide' אך לא היה יכול"},
};

// GoogleTest finds this by the argument's namespace, and PrintToStringParamName() makes the end of
// each test's name from it. The names therefore have to be unique and hold nothing but letters,
// digits and underscores.
void PrintTo(const Variant& variant, std::ostream* stream)
{
    *stream << variant.name;
}

/// Start, "Grind", "Pick" with the choice between "Filter" and "Press", then the end.
class SystemStepScreenTest : public testing::TestWithParam<Variant>, protected PlayerDriver {
protected:
    // Step 3 has no next step of its own: its choose element 32 points at zone 40, whose two ways
    // lead to steps 4 and 6 and from there to 9. Returns with step 1 at its end, where its
    // responses can be tapped.
    void startGuide()
    {
        const auto played = [](int id, const QString& title) {
            return step(id, title).with({instruction(id * 10, 0, 1000)});
        };
        Options options{.chapterNote = GetParam().chapterNote};
        device.touch = GetParam().touch;
        start(project({played(1, "Start").next(2), played(2, "Grind").next(3),
                       played(3, "Pick").with({choose(32, 40).at(0, 1000)}),
                       chooseZone(40, {content(41, {played(4, "Filter").next(9)}).note("Filter coffee"),
                                       content(43, {played(6, "Press").next(9)}).note("French press")}),
                       played(9, "End")},
                      options))
            .wait(1s);
        playToEnd();
    }

    void openFromList(const QString& row)
    {
        tap(GetParam().wishes);
        tap(row);
        screen().wait(1s);
    }

    /// Sends the dialog's submission under the name left empty, and waits for the server's answers.
    void submitAndSend(ServerRig& rig)
    {
        tap("submitButton");
        screen().click(GetParam().send);
        rig.exchange();
    }

    /// As a request that comes while a system screen may be shown.
    void requestRating()
    {
        // Raised on the bus instead of tapped on the wheel, so it can come while another system
        // screen covers the step.
        beans().bus.raise(SystemStepEvent::CLICK, {.systemStepId = SystemStepVO::SYSTEM_STEP_ID_RATE,
                                                   .stepId = SystemStepVO::SYSTEM_STEP_DEFAULT_STEP_ID,
                                                   .kind = SystemStepEvent::Kind::KIND_RATE});
        screen().wait(1s);
    }

    bool isShown() { return beans().playback.isSystemStepContainerVisible(); }
    bool showsButton(const QString& text) { return screen().shows("systemStepButton:" + text); }
    void saveScreenshot(const QString& name) { screen().saveScreenshot(name + '-' + GetParam().name); }

    // Looks the step up on each call, so it also finds the right object after a second start().
    // The pointer is used unchecked: stepId has to be a step of the guide.
    const FeedbackVO& feedbackOf(int stepId)
    {
        return beans().model.getElementById<StepVO>(stepId)->feedback();
    }
};

INSTANTIATE_TEST_SUITE_P(, SystemStepScreenTest, testing::ValuesIn(VARIANTS),
                         testing::PrintToStringParamName());

TEST_P(SystemStepScreenTest, TheOutlineTakesTheUserToAPickedStepAndRecordsTheChoiceOnTheWay)
{
    startGuide();
    goOnTo(2);
    openFromList(GetParam().outlineRow);
    ASSERT_TRUE(isShown());
    EXPECT_TRUE(showsButton(GetParam().goBack));
    EXPECT_FALSE(screen().item("systemStepButton:" + GetParam().prompt).isEnabled());

    tap("Filter coffee");
    tap("Filter");
    saveScreenshot("outline-picked");
    const QString takeMeTo = GetParam().takeMeTo + "Filter.";
    ASSERT_TRUE(showsButton(takeMeTo));

    tap("systemStepButton:" + takeMeTo);
    playToEnd();
    EXPECT_FALSE(isShown());
    EXPECT_EQ(stepId(), 4);
    // Step 3 was jumped over, yet the choice that leads to step 4 is noted in the zone as if the
    // user had made it there. The history holds the steps left and reached, 2 and 4, without 3 and
    // without the start step.
    EXPECT_EQ(beans().model.getElementById<ChooseZoneVO>(40)->selectedContentId(), 41);
    EXPECT_THAT(beans().model.stepHistoryList(), ElementsAre(2, 4));
}

TEST_P(SystemStepScreenTest, TheScreenStandsInFromTheSidesOfTheWindow)
{
    startGuide();
    goOnTo(2);
    openFromList(GetParam().outlineRow);
    const QRectF window(QPointF(), player().window().size());
    EXPECT_EQ(screen().bounds("systemStepContainer"), window.adjusted(3, 0, -3, 0));
}

TEST_P(SystemStepScreenTest, AButtonTakesItsOverPicturesFromTheMouseOrFromAFingerUntilTheFingerLeaves)
{
    const bool touch = GetParam().touch;
    startGuide();
    goOnTo(2);
    openFromList(GetParam().outlineRow);
    const QString goBack = "systemStepButton:" + GetParam().goBack;
    const QPointF centre = screen().bounds(goBack).center();
    const auto pictures = [this](const QString& name) {
        const QQuickItem& button = screen().item(name);
        return button.property("tab").toUrl().fileName() + ' '
               + button.property("background").toUrl().fileName();
    };
    // The space at the end stays when the background has no picture, as pictures() joins the two
    // file names with one.
    const QString up = "systemStepChoopChickBottomUp.svg ";
    const QString over = "systemStepChoopChickBottomOver.svg systemStepBackgroundOver.svg";

    if (!touch)
        screen().moveTo(centre);
    // A finger has no hover, so before the press its button still wears the resting picture.
    EXPECT_EQ(pictures(goBack), touch ? up : over);
    screen().press(centre);
    EXPECT_EQ(pictures(goBack), "systemStepChoopChickBottomDown.svg systemStepBackgroundSelected.svg");
    // Carried 200 px off with the press held, the finger's button goes back to rest, while the
    // mouse's keeps its over pictures.
    screen().moveTo(centre + QPointF(0, -200));
    EXPECT_EQ(pictures(goBack), touch ? up : over);
    screen().release();
    EXPECT_EQ(pictures("systemStepButton:" + GetParam().prompt), "systemStepChoopChickMidDisabled.svg ");

    // Too soon after a tap on the outline, a finger's tap does not count, and its light stays.
    screen().click("Filter coffee");
    // Uses click() twice in a row, since the point is the short time between them. The mouse's
    // second click goes back and closes the screen; the finger's is dropped, so the screen stays
    // shown exactly in the touch variant.
    screen().click(centre);
    EXPECT_EQ(isShown(), touch);
    if (touch) {
        EXPECT_EQ(pictures(goBack), over);
        EXPECT_TRUE(dynamic_cast<TouchPressButton&>(screen().item(goBack)).hasBeenClickedMultitouch());
    }
}

TEST_P(SystemStepScreenTest, PickingTheOriginAgainRestoresThePromptAndAStepSeenBeforeOpensAtItsEnd)
{
    startGuide();
    goOnTo(2);
    goOnTo(3);
    openFromList(GetParam().outlineRow);
    const QString takeMeTo = "systemStepButton:" + GetParam().takeMeTo + "Grind.";
    const QString prompt = "systemStepButton:" + GetParam().prompt;

    tap("Grind");
    EXPECT_TRUE(screen().item(takeMeTo).isEnabled());
    tap("Pick");
    EXPECT_FALSE(screen().item(prompt).isEnabled()) << "the step it came from is no target";
    tap("Grind");
    tap(takeMeTo);
    // No playToEnd() here, since it would bring the step to its end by itself and the check of the
    // time would prove nothing.
    screen().wait(1s);
    EXPECT_FALSE(isShown());
    EXPECT_EQ(stepId(), 2);
    EXPECT_EQ(beans().playback.currentTime(), beans().playback.fullTime());
    // A return adds step 2 once more instead of cutting the history back.
    EXPECT_THAT(beans().model.stepHistoryList(), ElementsAre(2, 3, 2));
}

TEST_P(SystemStepScreenTest, ARatingIsSentKeptByFinishedRestoredByGoingBackAndThereAfterARestart)
{
    ServerRig rig{*this};
    startGuide();
    tap(GetParam().rate);
    tap("star4");
    tap("comment");
    screen().type("Lovely.\nMore on milk, please.");
    submitAndSend(rig);
    screen().wait(3s);
    EXPECT_THAT(rig.received("registerRatingSubmission"), HasSubstr("<rating>4</rating>"));
    EXPECT_TRUE(screen().shows("sentTime"));
    EXPECT_FALSE(showsButton(GetParam().goBack));
    saveScreenshot("rating-sent");

    tap("systemStepButton:" + GetParam().finished);
    playToEnd();
    EXPECT_EQ(stepId(), 1);

    tap(GetParam().rate);
    tap("resetButton");
    // The reset reaches the model at once, so going back has to restore the earlier rating of 4
    // with its sent mark, not merely drop a form.
    EXPECT_EQ(beans().model.rating(), 0);
    EXPECT_TRUE(showsButton(GetParam().goBack));
    tap("systemStepButton:" + GetParam().goBack);
    playToEnd();
    EXPECT_EQ(beans().model.rating(), 4);
    EXPECT_TRUE(beans().model.feedback().sentSuccessfully);

    // Started without a guide being passed, the player has to find the rating, the comment and the
    // sent mark in what was stored.
    start().wait(1s);
    EXPECT_EQ(beans().model.rating(), 4);
    EXPECT_EQ(beans().model.feedback().comments, "Lovely.\nMore on milk, please.");
    EXPECT_TRUE(beans().model.feedback().sentSuccessfully);
}

TEST_P(SystemStepScreenTest, ASuggestedResponseIsKeptByFinishedAndItsFailedSendIsOfferedAgain)
{
    ServerRig rig{*this};
    rig.server().setServiceBehaviour(Behaviour::Fault);
    startGuide();
    goOnTo(2);
    openFromList(GetParam().feedbackRow);
    tap("question");
    screen().type("Can I use a blade grinder?");
    tap("comment");
    screen().type("Mine is\nvery old.");
    submitAndSend(rig);
    screen().wait(1s);
    saveScreenshot("feedback-failed");

    tap("systemStepButton:" + GetParam().finished);
    playToEnd();
    // Finished keeps the texts and the failure with step 2, the step the screen was opened from.
    EXPECT_EQ(feedbackOf(2).detailText, "Can I use a blade grinder?");
    EXPECT_TRUE(feedbackOf(2).inFailureState);

    openFromList(GetParam().feedbackRow);
    EXPECT_TRUE(screen().shows("sendDataPopup"));
    EXPECT_FALSE(screen().shows("feedbackPopup"));

    // Closing the send dialog and moving to another screen go through no store: the failure stays noted.
    tap(GetParam().close);
    EXPECT_TRUE(screen().shows("feedbackPopup"));
    requestRating();
    tap("systemStepButton:" + GetParam().finished);
    playToEnd();
    EXPECT_TRUE(feedbackOf(2).inFailureState);
    openFromList(GetParam().feedbackRow);
    EXPECT_TRUE(screen().shows("sendDataPopup"));

    start().wait(1s);
    EXPECT_EQ(feedbackOf(2).comments, "Mine is\nvery old.");
}

TEST_P(SystemStepScreenTest, TheSuggestionGrowsToItsTwoLinesOrUnderAFingerStaysOneLineHigh)
{
    const bool touch = GetParam().touch;
    startGuide();
    goOnTo(2);
    openFromList(GetParam().feedbackRow);
    const qreal oneLine = screen().bounds("question").height();
    EXPECT_EQ(oneLine, touch ? 27 : 44);
    // Under a finger the single line stands on the inset of the forms' boxes: 9 in Hebrew, 6 otherwise.
    if (touch) {
        // The touch entry of VARIANTS is the Hebrew one, so the line is expected to end at 27 - 9
        // = 18 px, give or take half a pixel.
        const int inset = GetParam().chapterNote == "hebrew" ? 9 : 6;
        EXPECT_NEAR(screen().firstLineBottom("question"), 27 - inset, 0.5);
    }

    tap("question");
    screen().type("Decaf?\nOr tea?\nOr water?");
    saveScreenshot("feedback-two-lines");
    // Two lines are the limit: of the two breaks typed, the first stays and the second is dropped,
    // which joins "Or tea?" and "Or water?".
    EXPECT_EQ(feedbackOf(2).detailText, "Decaf?\nOr tea?Or water?");
    if (touch)
        EXPECT_EQ(screen().bounds("question").height(), oneLine);
    else
        EXPECT_GT(screen().bounds("question").height(), oneLine);
}

TEST_P(SystemStepScreenTest, AStarGlowsWhileItIsPressedAndWhileTheMouseIsOverIt)
{
    startGuide();
    tap(GetParam().rate);
    for (const QSize size : {QSize(1024, 768), QSize(960, 500)}) {
        screen().resize(size);
        const QRectF star = screen().bounds("star3");
        screen().press(star.center());
        saveScreenshot(QStringLiteral("rating-pressed-%1x%2").arg(size.width()).arg(size.height()));
        EXPECT_EQ(screen().bounds("glow").center(), star.center());
        screen().release();
        // After the release the mouse still rests on the star, while a lifted finger is over
        // nothing.
        EXPECT_EQ(screen().shows("glow"), !GetParam().touch);
        screen().wait(1s);
    }
    EXPECT_EQ(beans().model.rating(), 0) << "a click alone is not stored";
}

TEST_P(SystemStepScreenTest, ACommentAloneGoesOutWithAnEmptySuggestionAboutTheStepLeft)
{
    ServerRig rig{*this};
    startGuide();
    goOnTo(2);
    openFromList(GetParam().feedbackRow);
    tap("comment");
    screen().type("Too hot.");
    // Taken after the last edit, so that a write made by Submit itself would show as a difference.
    const int writes = storage.writeCount;
    tap("submitButton");
    EXPECT_EQ(storage.writeCount, writes) << "Submit stores nothing, as every edit has been stored";
    screen().click(GetParam().send);
    rig.exchange();
    screen().wait(3s);

    EXPECT_THAT(rig.received("registerFeedbackSubmission"),
                AllOf(HasSubstr("<stepId>2</stepId>"),
                      HasSubstr("<suggestion /><comments>Too hot.</comments>"),
                      HasSubstr("<subject>" + GetParam().suggestionSubject.toStdString() + "</subject>"),
                      HasSubstr(GetParam().suggestionSentence.toStdString())));
    EXPECT_TRUE(feedbackOf(2).sentSuccessfully);
    EXPECT_TRUE(screen().shows("sentTime"));
    EXPECT_FALSE(showsButton(GetParam().goBack));
}

TEST_P(SystemStepScreenTest, ARatingLeftInFailureIsOfferedAgainAtTheNextVisit)
{
    ServerRig rig{*this};
    rig.server().setServiceBehaviour(Behaviour::Fault);
    startGuide();
    tap(GetParam().rate);
    tap("star2");
    submitAndSend(rig);
    screen().wait(1s);
    tap("systemStepButton:" + GetParam().finished);
    playToEnd();

    tap(GetParam().rate);
    EXPECT_TRUE(screen().shows("sendDataPopup"));
}

TEST_P(SystemStepScreenTest, ARequestMadeOnASystemStepReturnsToTheLastOrdinaryStep)
{
    startGuide();
    goOnTo(2);
    requestRating();
    tap("systemStepButton:" + GetParam().finished);
    playToEnd();
    // The request named SYSTEM_STEP_DEFAULT_STEP_ID and not step 2, so the way back comes from
    // what the player kept of the step it left.
    EXPECT_EQ(stepId(), 2);
}

TEST_P(SystemStepScreenTest, ACrumbLeavesEachScreenAndGoesBackOnTheEdits)
{
    startGuide();
    goOnTo(2);
    openFromList(GetParam().feedbackRow);
    tap("question");
    screen().type("Decaf?");
    // The edit is in the model before the screen is left, so leaving by a crumb has to take it out
    // again; finished would have kept it.
    EXPECT_EQ(feedbackOf(2).detailText, "Decaf?");
    tap("Grind");
    playToEnd();
    EXPECT_FALSE(isShown());
    EXPECT_EQ(stepId(), 2);
    EXPECT_EQ(feedbackOf(2).detailText, "");
    EXPECT_FALSE(screen().shows("feedbackPopup"));

    openFromList(GetParam().outlineRow);
    tap("Filter coffee");
    tap("Test guide");
    playToEnd();
    EXPECT_FALSE(isShown());
    EXPECT_FALSE(screen().shows("Filter"));
    EXPECT_EQ(stepId(), 1);
}

} // namespace
} // namespace tamo
