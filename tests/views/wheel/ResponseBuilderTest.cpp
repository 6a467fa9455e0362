/*
 * Builds the responses of single steps from small guides and checks their texts, order, kinds and
 * targets. The ways on come back in go and the offers of help in more. What a step offers depends
 * on its note, its next or return step, the zones it opens and, on the start screen, the step
 * history in the model. ResponseBuilder is also handed a random generator, and a shuffled order is
 * kept on the step, so a later build of the same step depends on an earlier one.
 */
#include "views/wheel/ResponseBuilder.h"

#include "model/structure/Zones.h"
#include "support/model/ModelFixture.h"

#include <QRandomGenerator>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace tamo {
namespace {

using namespace guide;

/// The start screen 1 leads to 2; the steps under test follow it, and 9 is the last step.
class ResponseBuilderTest : public testing::Test, protected ModelFixture {
protected:
    void openWith(Elements steps, Elements zones = {})
    {
        // The start screen picks its labels by place: the first for a fresh start, the second to
        // start again, the third to go on.
        Elements content{step(1, "Start").next(2).note("Begin;Again;Go on")};
        content.insert(content.end(), steps.begin(), steps.end());
        // Has no next step, which makes it the end of the guide; steps that lead here get the role
        // End.
        content.push_back(step(9).note("Once more"));
        content.insert(content.end(), zones.begin(), zones.end());
        open(project(content));
    }

    StepResponses build(int stepId) { return builder.build(get<StepVO>(stepId)); }

    static std::vector<QString> texts(const std::vector<ResponseSpec>& responses)
    {
        std::vector<QString> result;
        for (const ResponseSpec& response : responses)
            result.push_back(response.text);
        return result;
    }

    static std::vector<int> memberIds(const ResponseSpec& response)
    {
        std::vector<int> ids;
        for (const CommonStructureElement* member : response.members)
            ids.push_back(member->id());
        return ids;
    }

    // A fixed seed gives the same shuffle at each run. Declared before builder, which is handed
    // it.
    QRandomGenerator random{7};
    ResponseBuilder builder{model, random};
};

TEST_F(ResponseBuilderTest, EachLabelOfTheNoteLeadsToTheNextStepUpToThreeOfThem)
{
    openWith({step(2).next(3).note("Yes;;Sure; Fine;Later"), step(3).next(9).note("Hidden;hide;"),
              step(4).next(99).note("Nowhere"), step(5).next(9)});

    const StepResponses two = build(2);
    // The empty label between the two semicolons is dropped, the space before "Fine" is kept, and
    // "Later" is a fourth label and falls away.
    EXPECT_THAT(texts(two.go), ElementsAre("Yes", "Sure", " Fine"));
    EXPECT_EQ(two.go[0].element, &get<StepVO>(3));
    EXPECT_EQ(two.go[0].kind, ButtonEventType::NEXT_STEP);
    EXPECT_EQ(two.go[0].role, ResponseRole::None);

    // "hide;" in the note removes the way on altogether, with the label "Hidden" beside it.
    EXPECT_THAT(build(3).go, IsEmpty());
    // A next step that is not there gives no way on that leads nowhere.
    EXPECT_THAT(build(4).go, IsEmpty());
    // A blank note reads as the default label, and the step before the last one ends the guide.
    const StepResponses five = build(5);
    EXPECT_THAT(texts(five.go), ElementsAre("response label"));
    EXPECT_EQ(five.go[0].role, ResponseRole::End);
}

TEST_F(ResponseBuilderTest, EveryRunOfGroupMembersIsOneResponseWithItsOwnMembers)
{
    // A choice whose only step has ten times its id, so that the ids in one guide stay distinct.
    const auto choice = [](int id, const QString& note) { return content(id, {step(id * 10)}).note(note); };
    openWith({step(2).with({choose(20, 30)}), step(3).with({choose(21, 31)}), step(4).with({choose(22, 32)}),
              step(5).set("helpZoneId", 23).with({help(23, 33)})},
             {chooseZone(30, {choice(41, "in;A"), choice(42, " in ;B"), choice(43, "C"), choice(44, "in;D")}),
              chooseZone(31, {choice(51, "in;A"), choice(52, "in;B")}).note("random;"),
              chooseZone(32, {choice(61, "X"), choice(62, "Y")}).note("one choice;"),
              helpZone(33, {choice(71, "in;T"), choice(72, "in;U")}).note("random;")});

    const StepResponses two = build(2);
    // 41 and 42 form a run, as the spaces around "in" do not count; 43 breaks it, so 44 starts a
    // group of its own although it is alone. That makes three responses.
    ASSERT_EQ(two.go.size(), 3U);
    EXPECT_EQ(two.go[0].buttonType, ResponseButtonType::Group);
    // A group points at the whole zone, while a choice outside a group points at itself.
    EXPECT_EQ(two.go[0].element, &get<ChooseZoneVO>(30));
    EXPECT_THAT(memberIds(two.go[0]), ElementsAre(41, 42));
    EXPECT_EQ(two.go[1].buttonType, ResponseButtonType::Normal);
    EXPECT_EQ(two.go[1].element, &get<ContentZoneVO>(43));
    EXPECT_THAT(memberIds(two.go[2]), ElementsAre(44));

    const StepResponses three = build(3);
    // "random;" on the zone makes one response of its members.
    ASSERT_EQ(three.go.size(), 1U);
    EXPECT_EQ(three.go[0].buttonType, ResponseButtonType::Random);
    EXPECT_THAT(memberIds(three.go[0]), ElementsAre(51, 52));

    // "one choice;" leaves just the first choice, and its text is the name of the content, not the
    // note "X".
    EXPECT_THAT(texts(build(4).go), ElementsAre("Content 61"));

    const StepResponses five = build(5);
    ASSERT_EQ(five.more.size(), 1U);
    // Members of a help zone are joined in the same way but are listed under more.
    EXPECT_EQ(five.more[0].side, ResponseSide::More);
    EXPECT_EQ(five.more[0].buttonType, ResponseButtonType::Random);
}

TEST_F(ResponseBuilderTest, ASkipAmongOtherWaysOnIsShuffledOnceForTheWholeRun)
{
    openWith({step(2).next(9).note("One;Two").with({skip(20, 9, "the end")}),
              step(3).next(9).note("One;Two;Three").with({skip(21, 9, "the end")})});

    // The first build shuffles and stores the order on the step; the five that follow have to
    // reuse it, or the buttons would change places at each visit.
    const std::vector<QString> first = texts(build(2).go);
    for (int visit = 0; visit < 5; ++visit)
        EXPECT_EQ(texts(build(2).go), first);
    EXPECT_THAT(first, testing::UnorderedElementsAre("One", "Two", "the end"));
    EXPECT_EQ(get<StepVO>(2).responseOrder().size(), 3U);

    // With three others the skip finds no slot, and nothing is shuffled.
    EXPECT_THAT(texts(build(3).go), ElementsAre("One", "Two", "Three"));
    EXPECT_THAT(get<StepVO>(3).responseOrder(), IsEmpty());
}

TEST_F(ResponseBuilderTest, AStepWithoutAWayOnReturnsAndTheLastStepStartsOver)
{
    openWith({step(2).returnTo(1).note("Back;home"), step(3).returnTo(1).with({skip(20, 9, "Skip it")})});

    const StepResponses two = build(2);
    ASSERT_EQ(two.go.size(), 1U);
    // A return is a single response, so its note is taken whole and not split at the semicolon.
    EXPECT_EQ(two.go[0].text, "Back;home");
    EXPECT_EQ(two.go[0].kind, ButtonEventType::RETURN_TO);
    // The skip counts as a way on, and so the return to step 1 is not offered.
    EXPECT_THAT(texts(build(3).go), ElementsAre("Skip it"));

    const StepResponses last = build(9);
    ASSERT_EQ(last.go.size(), 1U);
    EXPECT_EQ(last.go[0].role, ResponseRole::Restart);
    // Starting over leads to step 2, the one after the start screen, not to the start screen
    // itself.
    EXPECT_EQ(last.go[0].element, &get<StepVO>(2));
    EXPECT_EQ(last.go[0].kind, ButtonEventType::NONE);
}

TEST_F(ResponseBuilderTest, TheStartScreenOffersToStartOrToGoOnWhereTheUserLeft)
{
    openWith({step(2).next(3), step(3).next(9)});

    const StepResponses fresh = build(1);
    ASSERT_EQ(fresh.go.size(), 1U);
    EXPECT_EQ(fresh.go[0].text, "Begin");
    EXPECT_EQ(fresh.go[0].kind, ButtonEventType::NEXT_STEP);
    EXPECT_EQ(fresh.go[0].role, ResponseRole::Start);

    model.addStepHistory(&get<StepVO>(2));
    // The step added last is the one to go on with, so the order of these two calls decides the
    // element expected below.
    model.addStepHistory(&get<StepVO>(3));
    const StepResponses again = build(1);
    // Going on is listed before starting again, although its label comes later in the note.
    EXPECT_THAT(texts(again.go), ElementsAre("Go on", "Again"));
    EXPECT_EQ(again.go[0].element, &get<StepVO>(3));
    EXPECT_EQ(again.go[0].kind, ButtonEventType::CONTINUE);
    EXPECT_EQ(again.go[1].role, ResponseRole::Restart);
    EXPECT_THAT(again.more, IsEmpty());
}

} // namespace
} // namespace tamo
