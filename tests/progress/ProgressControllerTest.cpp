/*
 * Checks how opening a guide, answering, moving through the history and filling in forms change
 * the current step, the step statuses and the stored progress. The tests raise notices on the bus,
 * as views and backend would, and then read the model, the playback, and the recorded calls to the
 * saved state and the backend. Taking those records empties them, so each check sees what happened
 * since the last one.
 */
#include "progress/ProgressController.h"

#include "playback/TamoProgressEvent.h"
#include "support/progress/ProgressRig.h"

#include <QFile>

#include <gmock/gmock.h>

namespace tamo {
namespace {

using namespace guide;
using enum ProgressStatusType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The instruction's id is the step's plus 100, which keeps it clear of the other ids in the guide.
Element spoken(int id, int nextStepId)
{
    return step(id).next(nextStepId).with({instruction(100 + id, 0, 1000)});
}

/// Step 3 asks a question for a form. Its choice 32 begins with an empty step, and 33 with none.
Element branchingGuide(const Options& options = {})
{
    // Shares the "sendid#quiz" note with the question in step 3, which puts form and question in
    // one sending group. A changed answer there makes this form unsent as well.
    const Element contact = form(50, "Contact;sendid#quiz;submit", {field(51, "Name")});
    return project(
        {
            spoken(1, 2),
            spoken(2, 3).with({help(21, 40), contact}),
            helpZone(40, {content(41, {spoken(7, -1).returnTo(2)})}),
            spoken(3, -1).with({choose(20, 30).note("Team;sendid#quiz")}),
            chooseZone(30, {content(31, {spoken(4, 9)}), content(32, {step(5).next(6), spoken(6, 9)}),
                            content(33, {})})
                .note("form;"),
            spoken(9, -1),
        },
        options);
}

class ProgressControllerTest : public testing::Test, protected ProgressRig {
protected:
    ProgressControllerTest()
        : ProgressRig({.serverAddress = "https://example.org"})
    {
        actAsTrail();
        actAsStage();
    }

    // The fragment has to be in place before the guide opens, as it names the step to start with.
    // The records are emptied afterwards, so that a test does not see the calls made by opening. A
    // second call in the same test keeps the history of the first.
    void openAt(int stepId)
    {
        hostPage.setFragment(QStringLiteral("stepId=%1").arg(stepId));
        open(branchingGuide());
        savedState.takeCalls();
        backend.takeCommands();
    }

    /// 0 for none.
    int currentStepId() const { return playback.lastStep() ? playback.lastStep()->id() : 0; }
};

TEST_F(ProgressControllerTest, TheFirstStepIsShownOnceItsMediaAreInAndCountsAsViewedAndVisited)
{
    // Without this handler nothing answers the preload request, so the step stays hidden until the
    // test raises the result itself.
    backend.onPreload = nullptr;
    open(branchingGuide());
    EXPECT_THAT(backend.takeCommands(), ElementsAre("preloadStepMedia 1"));
    EXPECT_EQ(currentStepId(), 0);
    savedState.takeCalls();

    bus.raise(BackendCommandResultEvent::PRELOAD_STEP_MEDIA_RESULT, {.id = 1});

    EXPECT_EQ(currentStepId(), 1);
    EXPECT_EQ(statusOf(1), VIEWED);
    // Being viewed and logged as a visit does not put the first step into the history.
    EXPECT_THAT(model.stepHistoryList(), IsEmpty());
    EXPECT_THAT(savedState.takeCalls(), ElementsAre("saveStepVisitsLog", "saveStepInfo"));
}

TEST_F(ProgressControllerTest, AStepNamedAtTheStartEntersOnlyAnEmptyHistory)
{
    openAt(3);
    EXPECT_THAT(model.stepHistoryList(), ElementsAre(3));

    // The history already holds 3 from the first opening, so step 2 is shown without being
    // entered.
    openAt(2);
    EXPECT_EQ(currentStepId(), 2);
    EXPECT_THAT(model.stepHistoryList(), ElementsAre(3));
}

TEST_F(ProgressControllerTest, NoStepIsShownWithoutAutoStartOrForAnIdThatNamesNone)
{
    open(branchingGuide({.autoStart = false}));
    EXPECT_EQ(currentStepId(), 0);

    // 999 belongs to no element, while 31 belongs to a content zone and not to a step.
    for (const int id : {999, 31}) {
        openAt(id);
        EXPECT_EQ(currentStepId(), 0);
        EXPECT_THAT(model.stepHistoryList(), IsEmpty());
    }
}

TEST_F(ProgressControllerTest, AnyOpenResultClearsTheStep)
{
    openAt(2);

    // Even a failed result clears the step, so nothing of the former guide stays on show.
    bus.raise(BackendCommandResultEvent::OPEN_TAMO_RESULT, {.status = BackendResponseStatus::ERROR});

    EXPECT_EQ(currentStepId(), 0);
}

TEST_F(ProgressControllerTest, AGoResponseCompletesTheStepBeingLeftAndOnlyContinuingAddsNoEntry)
{
    openAt(1);
    // The second argument counts entries from one, so the history stands at 2 and has 3 ahead of
    // it. Continuing leaves that as it is, but skipping to 4 cuts off the 3 and appends the 4.
    model.setStepHistory({2, 3}, 1);

    goOn(2, ButtonEventType::CONTINUE);
    EXPECT_EQ(statusOf(1), COMPLETED);
    EXPECT_EQ(statusOf(2), VIEWED);
    EXPECT_THAT(model.stepHistoryList(), ElementsAre(2, 3));

    goOn(4, ButtonEventType::SKIP_TO);
    EXPECT_EQ(statusOf(2), COMPLETED);
    EXPECT_THAT(model.stepHistoryList(), ElementsAre(2, 4));
}

TEST_F(ProgressControllerTest, AMoreResponseEntersTheHistoryAndLeavesItsStepUncompleted)
{
    openAt(2);

    // The zone's first step is 7, which is what the history receives. Step 2 stays merely viewed,
    // unlike a step left by a go response.
    bus.raise(ResponsePMEvent::MORE_ITEM_CLICK, {.element = &get<ContentZoneVO>(41)});

    EXPECT_EQ(statusOf(2), VIEWED);
    EXPECT_THAT(model.stepHistoryList(), ElementsAre(2, 7));
}

TEST_F(ProgressControllerTest, AChoiceIsSelectedAndTheHistoryGetsTheStepThatIsShown)
{
    openAt(3);

    // Content 33 has no step to show, so the history does not grow.
    goOn(33);
    EXPECT_THAT(model.stepHistoryList(), ElementsAre(3));

    goOn(32);
    EXPECT_EQ(get<ChooseZoneVO>(30).selectedContentId(), 32);
    EXPECT_EQ(statusOf(5), COMPLETED) << "the empty first step is passed over";
    EXPECT_EQ(currentStepId(), 6);
    EXPECT_THAT(model.stepHistoryList(), ElementsAre(3, 6));
}

TEST_F(ProgressControllerTest, ARandomChoiceCompletesTheStepOnWhichItWasMade)
{
    open(project({spoken(1, -1).with({choose(20, 30)}), chooseZone(30, {content(31, {spoken(2, 3)})})}));

    // The zone has a single content, which makes the random pick predictable.
    bus.raise(ResponsePMEvent::GOON_RANDOM_CLICK, {.element = &get<ChooseZoneVO>(30)});

    EXPECT_EQ(statusOf(1), COMPLETED);
    EXPECT_EQ(statusOf(2), VIEWED);
    EXPECT_EQ(get<ChooseZoneVO>(30).selectedContentId(), 31);
    EXPECT_THAT(model.stepHistoryList(), ElementsAre(2));
}

TEST_F(ProgressControllerTest, OnlyAChangedAnswerOfAFormChooseIsStoredAndMakesItsGroupUnsent)
{
    openAt(3);
    auto& question = get<OperatorChooseVO>(20);
    // Returns to step 3 before answering, since the previous answer may have led away from it. The
    // calls returned include those made by showing the step, so the checks look for one entry
    // among them.
    const auto answer = [&](int contentId) {
        show(3);
        goOn(contentId);
        return savedState.takeCalls();
    };

    EXPECT_THAT(answer(31), Contains("saveFormInfo"));
    EXPECT_EQ(question.fieldValue(), "Content 31");

    // Marks the whole model as sent, so that a lost mark can be traced to the answer that follows.
    // Giving 31 again changes nothing; giving 32 clears the mark on the question and on form 50.
    for (SendableForm* member : model.forms())
        member->setSentSuccessfully(true);
    EXPECT_THAT(answer(31), testing::Not(Contains("saveFormInfo")));
    EXPECT_TRUE(question.sentSuccessfully());

    EXPECT_THAT(answer(32), Contains("saveFormInfo"));
    EXPECT_EQ(question.fieldValue(), "Content 32");
    EXPECT_FALSE(question.sentSuccessfully() || get<OperatorFormVO>(50).sentSuccessfully());
}

TEST_F(ProgressControllerTest, BackAndForwardShowTheEntryAtItsEndAndStopAtTheEndsOfTheHistory)
{
    using namespace TamoProgressEvent;
    openAt(1);
    const auto press = [this](const Notice<>& button) {
        bus.raise(button);
        return currentStepId();
    };
    // With no other entry to go to, either button leaves step 1 in place.
    EXPECT_EQ(press(BACKWARD_STEP), 1);
    EXPECT_EQ(press(FORWARD_STEP), 1);

    model.setStepHistory({2, 3, 4}, 3);
    // A braced list evaluates its elements from left to right, so the three presses happen in the
    // order written. Starting at the third entry, they reach 3, then 2, and then stay at 2.
    EXPECT_THAT((std::vector{press(BACKWARD_STEP), press(BACKWARD_STEP), press(BACKWARD_STEP)}),
                ElementsAre(3, 2, 2));
    EXPECT_THAT((std::vector{press(FORWARD_STEP), press(FORWARD_STEP), press(FORWARD_STEP)}),
                ElementsAre(3, 4, 4));
    EXPECT_EQ(playback.playState(), PlaybackStates::END);
    // Moving by the history buttons does not complete the steps that are left.
    EXPECT_EQ(statusOf(3), VIEWED);

    // An entry whose step does not exist clears the playback instead of keeping the step shown
    // before.
    model.setStepHistory({999, 4}, 2);
    EXPECT_EQ(press(BACKWARD_STEP), 0);
}

TEST_F(ProgressControllerTest, AFieldTakesItsValueAndTheBackendHearsOfIt)
{
    openAt(2);

    // Id 50 is the form itself, so this notice has no field to change and sends no command.
    bus.raise(FormViewEvent::SAVE_FIELD, {.id = 50, .value = "not a field"});
    bus.raise(FormViewEvent::SAVE_FIELD, {.id = 51, .value = "Dana"});

    EXPECT_EQ(get<FormFieldVO>(51).value(), "Dana");
    EXPECT_THAT(backend.takeCommands(), ElementsAre("setFieldValue 51 Dana"));
}

TEST_F(ProgressControllerTest, ALinkClickIsLoggedStoredAndSent)
{
    QFile description(":/local-server/Service.wsdl");
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    // Answers the request for the service description first, with its placeholder replaced by the
    // address at which the registered click is looked for below.
    objects.http.last().respond(description.readAll().replace("@ENDPOINT@", "https://example.org/calls"));
    openAt(2);

    bus.raise(LinkClickedEvent::LINK_CLICKED, {.id = 60, .url = "https://example.org"});

    EXPECT_THAT(model.linkClicksLog(), ElementsAre(testing::Field(&LinkClick::url, "https://example.org")));
    EXPECT_THAT(savedState.takeCalls(), ElementsAre("saveLinkClicksLog"));
    EXPECT_TRUE(objects.http.last("/calls").request().body.contains("registerLinkClicksLog"));
}

TEST_F(ProgressControllerTest, TheBackendsProgressDocumentSetsStatusesWithoutSpreading)
{
    openAt(1);
    pugi::xml_document document;
    // The notice carries a node that points into this document, so the document has to live until
    // raise() returns.
    document.load_string("<all><progress id='4' status='completed'/></all>");

    bus.raise(BackendCommandResultEvent::SET_PROGRESS_STATUS, {.userProgress = document.document_element()});

    EXPECT_EQ(statusOf(4), COMPLETED);
    // Content 31 holds no step but 4, and would be completed if the status spread upwards.
    EXPECT_EQ(statusOf(31), NOT_SEEN);
}

} // namespace
} // namespace tamo
