/*
 * Plays a small guide against a service that holds submissions back, leaves the sending screen or
 * panel, and returns before and after the answer. The usual path is startGuide, holdSubmissions, a
 * send, some navigation and then answerLate, which releases the answer and lets the player take it
 * in. The tests then compare three things: what the screen shows, what the model has stored, and
 * how many submissions the rig counted.
 */
#include "support/app/ServerRig.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace tamo {
namespace {

using namespace guide;
using Behaviour = LocalServer::Behaviour;

constexpr auto FORMS = "registerFormSubmissions";
constexpr auto RATINGS = "registerRatingSubmission";
constexpr auto FEEDBACKS = "registerFeedbackSubmission";

/// A user who sends and leaves before a slow service has answered, then comes back before and after its
/// answer. Whatever the way out and back, a record reaches the service once, and every screen shows it sent
/// from the answer on.
class SendOnceTest : public testing::Test, protected PlayerDriver {
protected:
    /// Start, "Grind" with a form, "Pick", then the end. It stops at the end of "Grind".
    void startGuide(const QString& grindNote = "Your grind", Elements pickActions = {})
    {
        // Builds a step with one spoken instruction whose id is ten times the step's, so step 2
        // gets 20 and stays clear of form 21 and field 22.
        const auto played = [](int id, const QString& title, Elements actions = {}) {
            return step(id, title).with({instruction(id * 10, 0, 1000)}).with(std::move(actions));
        };
        start(project({played(1, "Start").next(2),
                       played(2, "Grind", {form(21, grindNote, {field(22, "Which grinder?")}).at(0, 1000)})
                           .previous(1)
                           .next(3),
                       played(3, "Pick", std::move(pickActions)).previous(2).next(9), played(9, "End")}));
        playToEnd();
        goOnTo(2);
    }

    // "Submit" on the panel opens the dialog, and "Send" in it starts the send. It returns without
    // waiting for an answer, so a held submission is still under way afterwards.
    void sendTheForm()
    {
        tap("input:Which grinder?");
        screen().type("A hand mill");
        tap("Submit");
        tap("Send");
    }

    void sendFromScreen(const QString& entry)
    {
        openScreen(entry);
        if (entry == "Rate this Wizlet.")
            tap("star4");
        tap("comment");
        screen().type("Fine");
        tap("submitButton");
        tap("Send");
    }

    void openScreen(const QString& entry)
    {
        // The bar offers the rating on the start and the end screens.
        if (entry == "Rate this Wizlet.") {
            tap(entry);
        } else {
            tap("I'd like to…");
            tap(entry);
        }
        screen().wait(1s);
    }

    /// Lets what waits through, and waits until the player has heard every answer, in real time as the server
    /// gives it.
    void answerLate()
    {
        rig.letSubmissionsThrough();
        // These are the records that the tests here send. One missing from the list would not be
        // waited for, so a test that sends another has to add it.
        const SubmissionRecord records[] = {SubmissionRecord::rating(), SubmissionRecord::feedbackOn(2),
                                            SubmissionRecord::form(21), SubmissionRecord::form(31)};
        const auto isAnswered = [&] {
            rig.exchange();
            // A failed send counts as answered too, since only the sending state keeps the wait
            // going.
            return std::ranges::none_of(records, [this](const SubmissionRecord& record) {
                return beans().submissions.state(record) == SendState::Sending;
            });
        };
        // A failure here ends only this helper; the calling test runs on.
        ASSERT_TRUE(screen().waitFor(isAnswered));
        // Longer than the two seconds after which a successful dialog closes itself, so the panel
        // or screen behind it can be checked.
        screen().wait(3s);
    }

    // Looks the button up only once it is known to be shown. A hidden button and a disabled one
    // both count as not offered.
    bool offersSubmit() { return screen().shows("Submit") && screen().item("Submit").isEnabled(); }
    bool showsSending() { return screen().shows("Sending…"); }
    // Looked up anew on each call, because every start of the guide may bring a new model.
    OperatorFormVO& theForm() { return *beans().model.getElementById<OperatorFormVO>(21); }
    FeedbackVO& feedbackOnGrind() { return beans().model.getElementById<StepVO>(2)->feedback(); }

    ServerRig rig{*this};
};

TEST_F(SendOnceTest, AFormLeftWhileItIsSentShowsItsSendOnEveryWayBackAndIsSentOnce)
{
    struct Way {
        const char* name;
        std::function<void()> leaveAndComeBack;
    };
    const Way ways[] = {
        {"by the response and the back button",
         [this] {
             goOnTo(3);
             tap("btnBackward");
             playToEnd();
         }},
        {"by another screen and going back",
         [this] {
             openScreen("submit a response.");
             tap("systemStepButton:Nevermind, let's go back.");
             playToEnd();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        startGuide();
        rig.holdSubmissions();
        // One rig serves both ways and its count runs on: the first way takes it from 0 to 2, so
        // the second starts at 2 and ends at 4.
        const qsizetype sentBefore = rig.count(FORMS);
        sendTheForm();
        ASSERT_TRUE(showsSending());

        way.leaveAndComeBack();
        EXPECT_TRUE(showsSending()) << "the send under way shows again";
        EXPECT_FALSE(screen().shows("Send"));
        EXPECT_FALSE(offersSubmit());

        answerLate();
        EXPECT_FALSE(showsSending());
        EXPECT_TRUE(theForm().sentSuccessfully());
        EXPECT_TRUE(screen().shows("sentTime"));
        EXPECT_FALSE(offersSubmit());
        EXPECT_EQ(rig.count(FORMS), sentBefore + 1);

        // A reset is a deliberate new submission.
        tap("Reset");
        tap("Reset");
        sendTheForm();
        answerLate();
        EXPECT_EQ(rig.count(FORMS), sentBefore + 2);
        // Takes the sent state away again, so that the next way begins with a form that can be
        // submitted.
        tap("Reset");
    }
}

TEST_F(SendOnceTest, AGroupBeingSentShowsSoOnTheOtherMembersPanelAndItsOutcomeReachesIt)
{
    // Both forms carry the same sendid, which makes them one group: sending form 21 on step 2 also
    // sends form 31 on step 3, in a single submission.
    startGuide("Your grind;sendid#order;submit",
               {form(31, "Your cup;sendid#order;submit", {field(32, "Which cup?")}).at(0, 1000)});
    rig.holdSubmissions();
    sendTheForm();
    goOnTo(3);
    EXPECT_TRUE(showsSending());
    answerLate();
    EXPECT_TRUE(screen().shows("sentTime"));
    EXPECT_FALSE(offersSubmit());
    EXPECT_EQ(rig.count(FORMS), 1);

    // A failure of the group's send reaches the member's dialog as well.
    goOnTo(2);
    tap("Reset");
    rig.holdSubmissions();
    sendTheForm();
    goOnTo(3);
    // Set while the submission is still held, so the fault is what the waiting send gets as its
    // answer.
    rig.server().setServiceBehaviour(Behaviour::Fault);
    answerLate();
    EXPECT_TRUE(screen().shows("Try again"));
    EXPECT_FALSE(beans().model.getElementById<OperatorFormVO>(31)->sentSuccessfully());
}

TEST_F(SendOnceTest, ARatingOrAFeedbackLeftWhileItIsSentIsSentOnceAndStaysSent)
{
    struct Screen {
        const char* entry;
        int stepId;
        const char* operation;
        std::function<bool()> isStoredAsSent;
    };
    // The step of each entry is one where its screen can be opened: the end screen for the rating,
    // "Grind" for the feedback on that step.
    const Screen screens[] = {
        {"Rate this Wizlet.", 9, RATINGS, [this] { return beans().model.feedback().sentSuccessfully; }},
        {"submit a response.", 2, FEEDBACKS, [this] { return feedbackOnGrind().sentSuccessfully; }},
    };
    for (const Screen& entry : screens) {
        SCOPED_TRACE(entry.entry);
        startGuide();
        goOnTo(entry.stepId);
        rig.holdSubmissions();
        sendFromScreen(entry.entry);
        ASSERT_TRUE(showsSending());
        tap("systemStepButton:Ok, I'm finished for now.");
        playToEnd();

        openScreen(entry.entry);
        EXPECT_TRUE(showsSending());
        // Leaves a second time, so that the answer arrives while the screen is gone and must be
        // stored without it.
        tap("systemStepButton:Nevermind, let's go back.");
        playToEnd();
        answerLate();
        EXPECT_TRUE(entry.isStoredAsSent());

        // Neither a later visit nor an edit in it takes the sent state away.
        openScreen(entry.entry);
        EXPECT_FALSE(screen().shows("submitButton"));
        EXPECT_TRUE(screen().shows("sentTime"));
        tap("comment");
        screen().type("!");
        tap("systemStepButton:Ok, I'm finished for now.");
        playToEnd();
        EXPECT_TRUE(entry.isStoredAsSent());

        // Starts the player again without handing it a guide, so the sent state has to come from
        // what was stored.
        start();
        playToEnd();
        goOnTo(entry.stepId);
        openScreen(entry.entry);
        EXPECT_FALSE(screen().shows("submitButton"));
        EXPECT_TRUE(screen().shows("sentTime"));
        // An absolute count is enough here, since each entry has its own operation and is sent in
        // one round only.
        EXPECT_EQ(rig.count(entry.operation), 1);
        tap("systemStepButton:Ok, I'm finished for now.");
    }
}

TEST_F(SendOnceTest, ASendThatFailsAfterItsScreenIsGoneIsOfferedAgain)
{
    startGuide();
    rig.holdSubmissions();
    sendFromScreen("submit a response.");
    tap("systemStepButton:Nevermind, let's go back.");
    playToEnd();
    // The screen is already gone when the fault arrives, so the failure has to be kept for the
    // next visit.
    rig.server().setServiceBehaviour(Behaviour::Fault);
    answerLate();
    EXPECT_FALSE(feedbackOnGrind().sentSuccessfully);

    openScreen("submit a response.");
    EXPECT_TRUE(screen().shows("Try again"));
    rig.server().setServiceBehaviour(Behaviour::Accept);
    tap("Try again");
    answerLate();
    EXPECT_TRUE(feedbackOnGrind().sentSuccessfully);
    // One, although it was sent twice: the attempt that met the fault is not counted.
    EXPECT_EQ(rig.count(FEEDBACKS), 1);
}

} // namespace
} // namespace tamo
