/*
 * Checks which step a guide opens at: a start point set in the project beats the id in the launch
 * fragment, which beats the first step, and with auto-start off the fragment is ignored too.
 */
#include "progress/StartStep.h"

#include "support/model/ModelFixture.h"

#include <gmock/gmock.h>

namespace tamo {
namespace {

using namespace guide;

class StartStepTest : public testing::Test, protected ModelFixture {
protected:
    const Elements steps{step(1), step(5), step(9)};
};

TEST_F(StartStepTest, AStartPointWinsAndWithoutAutoStartNothingElseBegins)
{
    open(project(steps).set("startPointId", 5));
    EXPECT_EQ(startStepId(model, "stepId=9"), 5);

    open(project(steps, {.autoStart = false}).set("startPointId", 5));
    EXPECT_EQ(startStepId(model, ""), 5);

    open(project(steps, {.autoStart = false}));
    EXPECT_EQ(startStepId(model, "stepId=9"), std::nullopt);
}

TEST_F(StartStepTest, APositiveIdInTheFragmentReplacesTheFirstStep)
{
    open(project(steps));

    // Percent escapes are decoded, so "step%49d=%39" reads as "stepId=9", and "09th" counts as 9
    // because the number ends at the first non-digit.
    for (const char* fragment : {"stepId=9", "a=b;stepId=9;c", "step%49d=%39", "stepId=09th"})
        EXPECT_EQ(startStepId(model, fragment), 9) << fragment;
    for (const char* fragment :
         {"", "stepId", "stepId=", "stepId=0", "stepId=-3", "stepId=abc", "stepid=9", "a=stepId=9"})
        EXPECT_EQ(startStepId(model, fragment), 1) << fragment;
}

} // namespace
} // namespace tamo
