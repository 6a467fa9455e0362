/*
 * Fills a project with progress, calls one of the two resets on playback, and checks what is
 * wiped, what stays and which saves are made. The setup itself may save, so savedState is emptied
 * before the reset.
 */
#include "support/playback/PlaybackRig.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace tamo {
namespace {

using namespace guide;

struct ProgressResetsTest : testing::Test, PlaybackRig {};

TEST_F(ProgressResetsTest, StepsLoseTheirStatusFeedbackChoicesAndHistory)
{
    open(project(
        {step(1), chooseZone(10, {content(11, {step(2).next(1).status("viewed")}).status("viewed")})}));
    get<StepVO>(2).feedback().comments = "Too fast";
    get<ChooseZoneVO>(10).setSelectedContentId(11);
    model.addStepHistory(&get<StepVO>(2));
    savedState.takeCalls();

    playback.resetStepStatus();
    EXPECT_EQ(get<StepVO>(2).progressStatus(), ProgressStatusType::NOT_SEEN);
    EXPECT_EQ(get<ContentZoneVO>(11).progressStatus(), ProgressStatusType::NOT_SEEN);
    EXPECT_EQ(get<StepVO>(2).feedback().comments, "");
    EXPECT_EQ(get<ChooseZoneVO>(10).selectedContentId(), 0);
    EXPECT_THAT(model.stepHistoryList(), IsEmpty());
    // The two saves are expected once each, however many steps and zones were changed.
    EXPECT_THAT(savedState.takeCalls(), ElementsAre("saveHistoryList", "saveStepInfo"));
}

TEST_F(ProgressResetsTest, FormsAreClearedExceptOneThatIsSentOnlyOnceAndHasBeen)
{
    open(project(
        {step(1).with({form(10, "Plain"), form(20, "Sent;only once"),
                       form(30, "Unsent;only once", {field(31, "Name")}), choose(40, 50).note("Q;sendid#a")}),
         chooseZone(50, {}).note("form;")}));
    // Form 30 is left unsent on purpose: its note alone does not protect it, so its field is
    // cleared. Form 20 has both the note and a sending behind it and keeps its state. The choice
    // 40 is reset like a plain form.
    for (const int id : {10, 20, 40})
        get<SendableForm>(id).setSentSuccessfully(true);
    get<FormFieldVO>(31).setValue("Dana");
    savedState.takeCalls();

    playback.resetAllFormsProgress();
    for (const int id : {10, 20, 40})
        EXPECT_EQ(get<SendableForm>(id).sentSuccessfully(), id == 20) << id;
    EXPECT_EQ(get<FormFieldVO>(31).value(), "");
    EXPECT_THAT(savedState.takeCalls(), ElementsAre("saveFormInfo"));
}

} // namespace
} // namespace tamo
