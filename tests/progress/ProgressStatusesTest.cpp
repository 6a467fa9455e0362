/*
 * Checks how a step's status spreads to the sections, zones and chapters around it, and how a
 * choice adjusts them. Tests build a small guide, raise a status or select a content, and compare
 * the elements' statuses as a short string of letters. Setting statuses directly with set()
 * bypasses the spreading, which lets a test prepare a state that it could not easily reach
 * otherwise.
 */
#include "progress/ProgressStatuses.h"

#include "support/model/ModelFixture.h"

#include <gmock/gmock.h>

namespace tamo {
namespace {

using namespace guide;
using enum ProgressStatusType;
using testing::ElementsAre;

class ProgressStatusesTest : public testing::Test, protected ModelFixture {
protected:
    void raise(int stepId, ProgressStatusType status)
    {
        statuses.updateStatuses(get<StepVO>(stepId), status);
    }
    void select(int contentId) { statuses.selectChooseContent(get<ContentZoneVO>(contentId)); }

    void set(const std::vector<int>& ids, ProgressStatusType status)
    {
        for (const int id : ids)
            get<CommonStructureElement>(id).setProgressStatus(status);
    }

    /// One letter for each element: not seen is "-", viewed "v" and completed "C".
    std::string statusesOf(const std::vector<int>& ids) const
    {
        std::string letters;
        // The status value is the index into the letters, so their order has to match that of the
        // enumeration.
        for (const int id : ids)
            letters += "-vC"[static_cast<int>(get<CommonStructureElement>(id).progressStatus())];
        return letters;
    }

    ProgressStatuses statuses{model};
};

TEST_F(ProgressStatusesTest, ViewedClimbsUpToTheFirstAncestorThatHasBeenSeen)
{
    open(projectOfChapters(
        {chapter(10, {section(11, {step(1)})}).status("viewed"), chapter(20, {section(21, {step(2)})})}));

    // Chapter 10 has been seen already, so the climb ends there and the top zone stays unseen.
    raise(1, VIEWED);
    EXPECT_EQ(statusesOf({1, 11, 10, TOP_ZONE_ID}), "vvv-");

    raise(2, VIEWED);
    EXPECT_EQ(statusesOf({2, 21, 20, TOP_ZONE_ID}), "vvvv");
}

TEST_F(ProgressStatusesTest, AStatusIsNeverLoweredButEveryUpdateIsStored)
{
    open(project({step(1).status("completed")}));
    savedState.takeCalls();

    raise(1, VIEWED);
    raise(1, COMPLETED);

    // The step was completed from the start, so neither update changes it and its chapter hears
    // nothing, yet both are stored.
    EXPECT_EQ(statusesOf({1, CHAPTER_ID}), "C-");
    EXPECT_THAT(savedState.takeCalls(), ElementsAre("saveStepInfo", "saveStepInfo"));
}

TEST_F(ProgressStatusesTest, AContainerCompletesWithItsLastChildAndHelpDoesNotHoldItBack)
{
    open(project({step(1), step(2), helpZone(30, {content(31, {step(3)}), content(32, {step(4)})})}));

    // Completing one of two steps does not even mark the chapter as viewed.
    raise(1, COMPLETED);
    EXPECT_EQ(statusesOf({1, CHAPTER_ID}), "C-");
    raise(2, COMPLETED);
    // The help zone is still unseen at this point, and the chapter completes without it.
    EXPECT_EQ(statusesOf({2, CHAPTER_ID, TOP_ZONE_ID, 30}), "CCC-");

    raise(3, COMPLETED);
    EXPECT_EQ(statusesOf({31, 30}), "C-");
    raise(4, COMPLETED);
    EXPECT_EQ(statusesOf({32, 30}), "CC");
}

TEST_F(ProgressStatusesTest, AChooseZoneCompletesOnlyWithItsSelectedContent)
{
    open(project({chooseZone(30, {content(31, {step(1)}), content(32, {step(2)}), content(33, {step(3)})})}));

    raise(1, COMPLETED);
    EXPECT_EQ(statusesOf({31, 30}), "C-") << "nothing is selected";
    // A selection that matches no content counts like none, so completing step 2 does not complete
    // the zone.
    get<ChooseZoneVO>(30).setSelectedContentId(999);
    raise(2, COMPLETED);
    EXPECT_EQ(statusesOf({32, 30}), "C-") << "the selection names nothing";

    select(33);
    raise(3, COMPLETED);
    EXPECT_EQ(statusesOf({33, 30, CHAPTER_ID}), "CCC");
}

TEST_F(ProgressStatusesTest, AChoiceBringsTheZoneAndItsAncestorsIntoLineWithItsBranch)
{
    const Element choice = chooseZone(40, {content(41, {step(2)}), content(42, {step(3)})});
    open(project({step(1), helpZone(30, {content(31, {choice})})}));
    // Listed from the inside out, which makes the letters below read upwards from the choice.
    const std::vector zoneAndAncestors{40, 31, 30, CHAPTER_ID};
    set(zoneAndAncestors, COMPLETED);
    set({41}, COMPLETED);
    savedState.takeCalls();

    // Branch 42 is unseen, so the completed zone drops to viewed, and so do content 31 and help
    // zone 30. The chapter keeps its status, as help does not count towards it.
    select(42);
    EXPECT_EQ(statusesOf(zoneAndAncestors), "vvvC") << "the lowering ends with the help zone";

    set({42}, VIEWED);
    select(42);
    EXPECT_EQ(statusesOf(zoneAndAncestors), "vvvC");

    // Branch 41 was completed beforehand, so choosing it raises the zone and its ancestors again.
    select(41);
    EXPECT_EQ(statusesOf(zoneAndAncestors), "CCCC");
    EXPECT_EQ(get<ChooseZoneVO>(40).selectedContentId(), 41);
    // Selecting changes the model but stores nothing by itself.
    EXPECT_THAT(savedState.takeCalls(), testing::IsEmpty());
}

} // namespace
} // namespace tamo
