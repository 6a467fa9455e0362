/*
 * Checks which crumbs a step's trail gives, on guides built to fit each case. crumbsOfStep() takes
 * the trail of a step in the open guide and reduces its crumbs to pairs of element id and type, so
 * open() has to come first. Labels are checked apart, on the crumbs themselves.
 */
#include "support/core/Printers.h"
#include "support/model/ModelFixture.h"
#include "views/breadcrumbs/Crumb.h"

#include <gmock/gmock.h>

namespace tamo {
namespace {

using namespace guide;
using enum CrumbType;

class TrailTest : public testing::Test, protected ModelFixture {
protected:
    using Crumbs = std::vector<std::pair<int, CrumbType>>;

    Crumbs crumbsOfStep(int id)
    {
        Crumbs crumbs;
        for (const Crumb& crumb : crumbsOf(trailOf(get<StepVO>(id), model)))
            crumbs.emplace_back(crumb.element->id(), crumb.type);
        return crumbs;
    }

    /// A choose zone with this one choice.
    static Element choice(int id, Elements children) { return chooseZone(id + 100, {content(id, children)}); }
    static Element topic(int id, Elements children) { return helpZone(id + 100, {content(id, children)}); }
};

TEST_F(TrailTest, ATrailHoldsTheChoicesAndTopicsOnTheWayEachFamilyTakingItsLettersInTurn)
{
    open(project({
        step(1).next(2),
        section(90, {task(91, {step(2).next(3)})}),
        choice(20, {choice(21, {choice(22, {choice(23, {step(3).next(9)})})})}),
        topic(30,
              {step(4).returnTo(2), choice(24, {step(5).returnTo(2), choice(25, {step(6).returnTo(2)})})}),
        topic(31, {step(7).returnTo(4)}),
        topic(32, {step(8).returnTo(1)}),
        step(9),
    }));

    // Letters run A, B, C and then A again, as with choice 23, and are counted apart for plain
    // choices, choices in topics and topic steps. Step 7 returns to 4 and 4 to 2, so its trail
    // reads 2, 4, 7; step 8 returns to the start screen, which gets no crumb.
    const std::pair<int, Crumbs> cases[] = {
        {1, {}},
        {9, {}},
        {SystemStepVO::SYSTEM_STEP_ID_NOTE, {}},
        {2, {{2, TYPE_STEP}}},
        {3,
         {{20, TYPE_CHOOSE_A},
          {21, TYPE_CHOOSE_B},
          {22, TYPE_CHOOSE_C},
          {23, TYPE_CHOOSE_A},
          {3, TYPE_STEP}}},
        {4, {{2, TYPE_STEP}, {4, TYPE_MORE_A}}},
        {5, {{2, TYPE_STEP}, {24, TYPE_MORE_CHOOSE_A}, {5, TYPE_MORE_A}}},
        {6, {{2, TYPE_STEP}, {24, TYPE_MORE_CHOOSE_A}, {25, TYPE_MORE_CHOOSE_B}, {6, TYPE_MORE_A}}},
        {7, {{2, TYPE_STEP}, {4, TYPE_MORE_A}, {7, TYPE_MORE_B}}},
        {8, {{8, TYPE_MORE_A}}},
    };
    for (const auto& [stepId, crumbs] : cases)
        EXPECT_EQ(crumbsOfStep(stepId), crumbs) << "step " << stepId;
}

TEST_F(TrailTest, TheWalkEndsAtAHelpZoneThatLeadsNowhereOrInACircle)
{
    // Step 2 returns to an id that does not exist, step 3 sits in a zone whose first content is
    // empty, and step 4 returns to step 5 of its own topic.
    open(project({
        step(1).next(2),
        topic(30, {step(2).returnTo(777)}),
        helpZone(40, {content(41, {}), content(42, {step(3).returnTo(2)})}),
        topic(31, {step(4).returnTo(5), step(5).next(4)}),
    }));

    EXPECT_EQ(crumbsOfStep(2), (Crumbs{{2, TYPE_MORE_A}}));
    EXPECT_EQ(crumbsOfStep(3), (Crumbs{{3, TYPE_MORE_A}}));
    EXPECT_EQ(crumbsOfStep(4), (Crumbs{{5, TYPE_MORE_A}, {4, TYPE_MORE_B}}));
    EXPECT_EQ(crumbsOfStep(5), (Crumbs{{5, TYPE_MORE_A}}));
}

TEST_F(TrailTest, AChoiceIsLabelledByTheEndOfItsNote)
{
    // The text after the last semicolon counts, trimmed; if nothing is left there, another label
    // steps in. A note without a semicolon keeps its leading space.
    const std::pair<QString, QString> cases[] = {
        {"in; By hand ", "By hand"},
        {"in;hide;", "Content 20"},
        {" As written", " As written"},
        {"", "response label"},
    };
    for (const auto& [note, label] : cases) {
        open(project({step(1).next(2), chooseZone(10, {content(20, {step(2).next(1)}).note(note)})}));
        EXPECT_EQ(crumbsOf(trailOf(get<StepVO>(2), model)).front().label, label);
    }
}

} // namespace
} // namespace tamo
