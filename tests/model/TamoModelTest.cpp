/*
 * Opens small guides and drives the model through its public calls, checking what it answers, what
 * it stores and what it announces. Three channels are watched: Qt signals of the model, notices on
 * the bus, and the calls the saved state records. The step history and the groups of forms have
 * fixtures of their own, which open one guide for their tests. Expectations on recorded calls rely
 * on takeCalls handing out what has gathered so far and starting afresh.
 */
#include "model/StructureChangeEvent.h"
#include "support/model/ModelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tamo {
namespace {

using namespace guide;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

struct Model : testing::Test, ModelFixture {};

// A step is an end screen when nothing leads on from it. Step 1 has a next step, step 2 a return
// step and step 3 a choose action, which leaves step 4; a system step does not count as one.
TEST_F(Model, KnowsEndScreensAndSystemSteps)
{
    open(project({step(1).next(2), step(2).returnTo(1), step(3).with({choose(9, 0)}), step(4)}));

    for (const auto& [id, isLast] : {std::pair{1, false}, {2, false}, {3, false}, {4, true}, {-104, false}})
        EXPECT_EQ(model.isLastStep(get<StepVO>(id)), isLast) << id;
    EXPECT_EQ(get<SystemStepVO>(-102).label(), "Submit Response");
    // System steps are kept apart from the guide's elements, so the ordinary lookup does not find
    // them.
    EXPECT_EQ(model.getElementById(get<SystemStepVO>(-102).id()), nullptr);
}

// In step 1 the image in instruction 11 is passed over because it is not in a tip, and the first
// image of tip 13 is taken. Step 2 has no presenter although its third tip holds an image.
TEST_F(Model, FindsThePresenterAndTheAdvertisementAmongTheTips)
{
    open(project({step(1).with({tip(10), instruction(11, 0, 1).with({image(12, 0, 1)}),
                                tip(13).note("show ad").with({image(14, 0, 1), image(15, 0, 1)})}),
                  step(2).with({instruction(20, 0, 1).note("show ad"), tip(21).note("show ad;"), tip(22),
                                tip(23).with({image(24, 0, 1)})})}));

    EXPECT_EQ(get<StepVO>(1).expertMediaObject(), &get<MediaObjectVO>(14));
    EXPECT_EQ(get<StepVO>(2).expertMediaObject(), nullptr);
    // The note counts only on a tip and only as the exact text: instruction 20 is no tip, and
    // "show ad;" has a semicolon too many.
    EXPECT_FALSE(get<StepVO>(2).isShowAd());
    EXPECT_TRUE(get<StepVO>(1).isShowAd());
    get<StepVO>(1).markAdShown();
    EXPECT_FALSE(get<StepVO>(1).isShowAd());
}

// Opening the guide gives step 1 its status without a signal, so the first entry heard comes from
// the selection. The bus hears of a selection before the signal goes out.
TEST_F(Model, AnnouncesRealChangesOfStatusAndSelectionOnly)
{
    std::vector<std::pair<std::string, int>> heard;
    QObject::connect(&model, &TamoModel::progressStatusChanged,
                     [&](CommonStructureElement* element) { heard.emplace_back("status", element->id()); });
    QObject::connect(&model, &TamoModel::selectedContentIdChanged,
                     [&](ChooseZoneVO* zone) { heard.emplace_back("selection", zone->id()); });
    // A step refuses zone 4, so its notice reaches no holder and stays off the bus.
    open(project({step(1).status("viewed").with({chooseZone(4, {})}), chooseZone(2, {content(3, {})})}));
    // Subscribed after opening, because opening a guide announces a structure change too.
    const Subscription subscription = bus.subscribe(
        StructureChangeEvent::STRUCTURE_CHANGE, [&](const StructureChangeEvent::Change& change) {
            heard.emplace_back("bus", change.changedElement->id());
        });

    get<ChooseZoneVO>(2).setSelectedContentId(3);
    // Selecting the same content again is no change and stays silent.
    get<ChooseZoneVO>(2).setSelectedContentId(3);
    get<ChooseZoneVO>(4).setSelectedContentId(3);
    const auto entry = [](int id) { return Element("progress", id).status("viewed"); };
    // Entry 99 matches no element and is skipped, step 1 is already viewed, and so content 3 alone
    // is announced.
    model.setUserProgress(Element("any").with({entry(99), entry(1), entry(3)}).xml()->root());

    EXPECT_THAT(heard, ElementsAre(FieldsAre("bus", 2), FieldsAre("selection", 2), FieldsAre("selection", 4),
                                   FieldsAre("status", 3)));
}

TEST_F(Model, ForgetsTheUserButNotTheirId)
{
    model.setUserID(42);
    model.setUsername("Noa");
    model.setAnonymous(true);
    model.setRating(4);
    model.feedback().comments = "Nice";
    model.resetTamoAndGlobalInfo();

    EXPECT_THAT(std::tuple(model.userID(), model.username(), model.isAnonymous(), model.rating(),
                           model.feedback().comments),
                FieldsAre(42, "", false, 0, ""));
    // The setters above store nothing by themselves; both records are saved by the reset.
    EXPECT_THAT(savedState.takeCalls(), ElementsAre("saveGlobalInfo", "saveTamoInfo"));
}

/// Step 1 is the start screen and step 5 the end screen.
struct History : Model {
    History()
    {
        open(project({step(1).next(2), step(2).next(3), step(3).next(4), step(4).next(5), step(5)}));
        QObject::connect(&model, &TamoModel::historyChanged, [this] { ++announcements; });
    }

    // Sets the scene, then throws away the calls and announcements that doing so caused, so
    // outcome counts only what the test does next.
    void startFrom(std::vector<int> stepIds, int index)
    {
        model.setStepHistory(std::move(stepIds), index);
        savedState.takeCalls();
        announcements = 0;
    }

    /// The list, the index, and how often they were stored and announced.
    using Outcome = std::tuple<std::vector<int>, int, int, int>;
    Outcome outcome()
    {
        return {model.stepHistoryList(), model.historyIndex(), savedState.takeCalls().size(), announcements};
    }

    int announcements = 0;
};

// The index counts from 1, so index 2 in {2, 3, 4} means step 3 is current and 4 lies ahead.
// Entering 2 drops the 4 and appends, giving {2, 3, 2} at index 3. Entering the current step, the
// start screen or the end screen drops the 4 but appends and stores nothing. Id 99 gives a null
// step, which leaves the list alone and announces nothing.
TEST_F(History, DropsTheForwardEntriesOnEnteringAStep)
{
    const std::pair<int, Outcome> cases[] = {{2, {{2, 3, 2}, 3, 1, 1}}, {4, {{2, 3, 4}, 3, 1, 1}},
                                             {3, {{2, 3}, 2, 0, 1}},    {1, {{2, 3}, 2, 0, 1}},
                                             {5, {{2, 3}, 2, 0, 1}},    {99, {{2, 3, 4}, 2, 0, 0}}};
    for (const auto& [stepId, expected] : cases) {
        startFrom({2, 3, 4}, 2);
        model.addStepHistory(model.getElementById<StepVO>(stepId));
        EXPECT_EQ(outcome(), expected) << stepId;
    }
}

// Moves go one place at a time: from 1 a move by 2 is refused, although place 3 exists. An index
// outside the list, such as 0 or 9, is brought to the nearest end.
TEST_F(History, KeepsItsIndexInsideTheList)
{
    const std::array<int, 3> cases[] = {{1, -1, 1}, {1, 1, 2}, {3, 1, 3}, {3, -1, 2},
                                        {1, 2, 1},  {0, 0, 1}, {9, 0, 3}};
    for (const auto& [index, delta, expected] : cases) {
        startFrom({2, 3, 4}, index);
        model.changeCurrentHistoryIndex(delta);
        EXPECT_EQ(model.historyIndex(), expected) << index << " by " << delta;
    }

    startFrom({2}, 1);
    model.resetStepHistoryList();
    // The list is already empty, so this second reset must not store or announce again. On an
    // empty list the index is 0 and cannot be moved.
    model.resetStepHistoryList();
    model.changeCurrentHistoryIndex(1);
    EXPECT_EQ(outcome(), Outcome({}, 0, 1, 1));
}

/// The send group "team" has the members 10, 21 and 30.
struct Forms : Model {
    Forms()
    {
        // Choice 21 joins the group because its zone 51 carries the note "form;". Choice 20 names
        // the same group but its zone 50 has no such note, so it is no member. Forms 22 and 30
        // have the token submit and send by themselves.
        open(project({step(1).with({form(10, "About you;sendid#team",
                                         {field(11, "Name;required;Name"), field(12, "Nick;Nick")})}),
                      step(2).with({choose(20, 50).note("Plain;sendid#team;userCodeName#Plain"),
                                    choose(21, 51).note("Side;sendid#team;userCodeName#Side"),
                                    form(22, "Alone;sendid#solo;submit", {field(23, "Code;required;Code")})}),
                      step(3).with({form(30, "Send;sendid#team;submit",
                                         {field(31, "Agree", "checkbox").set("value", "true")}),
                                    form(32, "Single")}),
                      chooseZone(50, {}), chooseZone(51, {}).note("form;")}));
    }
};

// Both forms have a required field. Form 10 leaves the sending to form 30 and is therefore
// required; form 22 submits itself.
TEST_F(Forms, AreRequiredForTheirFieldsOnlyWhereAnotherSendsThem)
{
    EXPECT_TRUE(get<SendableForm>(10).required());
    EXPECT_FALSE(get<SendableForm>(22).required());
}

// In the first guide, choice 21 takes precedence over field 23, which comes later in the same
// step. In the second, without a choice, the last form supplies the code, and within it the first
// field: 5, not 6.
TEST_F(Forms, TakeTheLastUserCodeWhereAChoiceSettlesItsStep)
{
    get<OperatorChooseVO>(21).setFieldValue("Left");
    EXPECT_THAT(model.getUserCode(), FieldsAre(51, "Side", "Left", true));

    open(project({step(1).with(
        {form(2, "A", {field(3, "A;Early")}), form(4, "B", {field(5, "B;First"), field(6, "C;Second")})})}));
    EXPECT_THAT(model.getUserCode(), FieldsAre(5, "First", "", true));
}

TEST_F(Forms, ForgetThatTheyWereSentOnlyInGroupsOfSeveral)
{
    for (SendableForm* form : model.forms()) {
        form->setSentSuccessfully(true);
        form->setSentTime(scheduler.now());
    }
    model.resetSendInfoForAllFormsInSameSendIdGroup("team");
    // Group solo consists of form 22 alone, so it stays marked as sent.
    model.resetSendInfoForAllFormsInSameSendIdGroup("solo");

    for (const auto& [id, isSent] :
         {std::pair{10, false}, {21, false}, {30, false}, {22, true}, {32, true}}) {
        EXPECT_EQ(get<SendableForm>(id).sentSuccessfully(), isSent) << id;
        EXPECT_EQ(get<SendableForm>(id).sentTime().isValid(), isSent) << id;
    }
    // Forgetting the sending keeps the answers: the ticked checkbox 31 still counts until
    // resetProgress clears it.
    EXPECT_TRUE(get<SendableForm>(30).hasInfo());
    get<SendableForm>(30).resetProgress();
    EXPECT_FALSE(get<SendableForm>(30).hasInfo());
}

// Form 30 sends for its group, so one call yields a record for 10, 21 and 30 in guide order.
// Unanswered fields go along with an empty value, and a choice reports its zone's id, 51, as the
// field.
TEST_F(Forms, AreSubmittedWithTheirWholeGroup)
{
    get<FormFieldVO>(11).setValue("Noa");
    get<OperatorChooseVO>(21).setFieldValue("Left");

    const auto records = model.getFormSubmissions(get<OperatorFormVO>(30));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_THAT(records[0].formFieldSubmissions, ElementsAre(FieldsAre(11, "Noa"), FieldsAre(12, "")));
    EXPECT_THAT(records[1].formFieldSubmissions, ElementsAre(FieldsAre(51, "Left")));
    EXPECT_THAT(
        std::tuple(records[1].id, records[2].id, records[2].userCodeFieldID, records[2].userCodeValue),
        FieldsAre(21, 30, "51", "Left"));

    // Form 10 belongs to a group but does not submit it, so it yields nothing. Form 32 has no
    // group and yields just its own record.
    EXPECT_THAT(model.getFormSubmissions(get<OperatorFormVO>(10)), IsEmpty());
    EXPECT_EQ(model.getFormSubmissions(get<OperatorFormVO>(32)).size(), 1u);
}

TEST_F(Model, NamesTheSenderOfASubmissionUnlessAnonymous)
{
    open(project({step(1)}));
    get<StepVO>(1).feedback() = {.detailText = "Why?", .comments = "Unclear"};
    model.setUsername("Noa");
    const FeedbackSubmission feedback = model.getFeedbackSubmission(get<StepVO>(1));
    // The cast picks out the common part, since FieldsAre cannot unpack an object whose members
    // are spread over a base and a derived class.
    EXPECT_THAT(static_cast<const Submission&>(feedback),
                FieldsAre(scheduler.now(), "Linux | Runtime 1 | Maker", "", "Noa", false));
    EXPECT_THAT(std::tuple(feedback.stepId, feedback.suggestion, feedback.comments),
                FieldsAre(1, "Why?", "Unclear"));

    model.setAnonymous(true);
    model.setRating(4);
    const RatingSubmission rating = model.getRatingSubmission();
    // The model still knows the name Noa; being anonymous blanks it in the submission.
    EXPECT_THAT(std::tuple(rating.username, rating.isUserAnonymous, rating.rating), FieldsAre("", true, 4));
}

} // namespace
} // namespace tamo
