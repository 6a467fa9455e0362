/*
 * Builds small guides, opens rows of their outline by clicks and checks which rows exist, how they
 * are coloured and placed, and which of them glow. Clicks go through OutlineClicks, which works on
 * the shared rows and starts moves on the scheduler; a test either lets a second pass to finish
 * the moves or clicks again while they run. Pictures and layout are read from the rows afterwards,
 * so the rows have to be opened first. The last test draws a single row with its skin and measures
 * it on screen.
 */
#include "platform/device/ClickGate.h"
#include "support/model/ModelFixture.h"
#include "support/views/SkinRig.h"
#include "views/systemsteps/outline/OutlineClicks.h"
#include "views/systemsteps/outline/OutlineImageButton.h"
#include "views/systemsteps/outline/OutlineLayout.h"
#include "views/systemsteps/outline/OutlineMoves.h"
#include "views/systemsteps/outline/OutlinePictures.h"
#include "views/systemsteps/outline/OutlineRows.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace tamo {
namespace {

using namespace guide;
using Key = EmbeddedImages::Key;
using enum EmbeddedImages::Key;

/// The rows of the outline as the user opens them, and what each of them looks like.
class OutlineTest : public testing::Test, protected ModelFixture {
protected:
    // A step with an instruction to play. A bare step(id) has none and counts as empty, which
    // decides whether a path that begins with it can open.
    static Element played(int id) { return step(id).with({instruction(id * 100, 0, 1000)}); }

    void openGuide(Elements content)
    {
        // Step 1 leads to step 2, so the content of a test has to hold a step 2 to go on with.
        content.insert(content.begin(), step(1).next(2));
        open(project(std::move(content)));
        rows.buildOrRefresh();
    }

    /// The row of the step or choice among the children of the parent, or at the top level.
    OutlineRow& row(int stepId, const OutlineRow* parent = nullptr)
    {
        // Looks at one level only: a deeper row is found by passing the row above it, and that row
        // must have been opened for its children to be there.
        for (const auto& candidate : parent ? parent->children : rows.topLevel()) {
            if (candidate->outlineStep().stepId() == stepId)
                return *candidate;
        }
        // Ends the test with the id that is missing, where a reference to no row would be
        // undefined behaviour.
        throw std::out_of_range("No row for " + std::to_string(stepId));
    }

    /// Opens the row as a click does, and lets its moves end.
    OutlineRow& click(OutlineRow& clicked)
    {
        clicks.click(clicked);
        scheduler.advance(1s);
        return clicked;
    }

    Key background(const OutlineRow& shown) const { return pictures.backgroundOf(shown); }

    // The order matters: moves is handed rows, and clicks is handed the gate, rows and moves, so
    // each has to be declared after what it uses.
    OutlineRows rows{model};
    ClickGate clickGate{scheduler, device};
    OutlineMoves moves{scheduler, rows};
    OutlineClicks clicks{scheduler, clickGate, rows, moves};
    OutlinePictures pictures{model, rows, nullptr};
};

TEST_F(OutlineTest, NestedPathsCycleTheirColoursAndRepeatTheLayersAboveAsMarkers)
{
    // Four choices nested in each other, one more than there are path colours, so that the fourth
    // has to start again at A.
    openGuide({played(2).with({choose(20, 30)}),
               chooseZone(30, {content(31, {played(4).with({choose(40, 50)})})}),
               chooseZone(50, {content(51, {played(6).with({choose(60, 70)})})}),
               chooseZone(70, {content(71, {played(8).with({choose(80, 90)})})}),
               chooseZone(90, {content(91, {played(10)})})});

    OutlineRow& pathA = click(row(31));
    OutlineRow& pathB = click(row(51, &pathA));
    OutlineRow& pathC = click(row(71, &pathB));
    // Its background is known without opening it, so there is no click here.
    const OutlineRow& pathAgain = row(91, &pathC);
    EXPECT_THAT(std::vector({background(pathA), background(pathB), background(pathC), background(pathAgain)}),
                ElementsAre(outlineStepRectanglePathA, outlineStepRectanglePathB, outlineStepRectanglePathC,
                            outlineStepRectanglePathA));

    const OutlineRow& stepOfC = row(8, &pathC);
    EXPECT_EQ(background(stepOfC), outlineStepRectangleStep);
    // Step 8 lies in path 71, in 51, in 31: the home marker comes first, then one marker for each
    // path around the step, outermost first.
    EXPECT_THAT(OutlinePictures::markersOf(stepOfC),
                ElementsAre(outlineStepMarkerHome, outlineStepMarkerPathA, outlineStepMarkerPathB,
                            outlineStepMarkerPathC));
}

TEST_F(OutlineTest, TheRowsOfAPathRepeatItsHomeMarkerOverItsOwnAndEndWhereItEnds)
{
    openGuide({played(2).with({choose(20, 30)}),
               chooseZone(30, {content(31, {played(4).with({choose(40, 50)})})}),
               chooseZone(50, {content(51, {played(6)})})});
    OutlineRow& path = click(row(31));
    OutlineRow& inner = click(row(51, &path));
    OutlineLayout layout;
    // Placed once, after both clicks, so that the rows inside the two paths have bounds for find
    // to return.
    layout.place(rows.topLevel(), 600);
    const auto homeMarkerX = [&](const OutlineRow& shown) {
        // markersX counts from the row's own left edge, so the bounds are added to compare rows
        // that are indented differently.
        return layout.find(shown.id())->bounds.x() + OutlinePictures::markersX(shown);
    };
    const auto rightEdge = [&](const OutlineRow& shown) { return layout.find(shown.id())->bounds.right(); };

    EXPECT_EQ(OutlinePictures::markersX(path), 0);
    // Covers a step in the path, a path in the path and a step in that inner path; their markers
    // are shifted by the same offset however deep they lie.
    for (const OutlineRow* inPath : {&row(4, &path), &inner, &row(6, &inner)}) {
        SCOPED_TRACE(inPath->outlineStep().stepId());
        EXPECT_EQ(OutlinePictures::markersX(*inPath), OutlineLayout::GROUP_MARKER_OFFSET);
        EXPECT_EQ(homeMarkerX(*inPath), homeMarkerX(path));
        EXPECT_EQ(rightEdge(*inPath), rightEdge(path));
    }
}

TEST_F(OutlineTest, EachLevelOfHelpInsideHelpTakesTheNextColourAndAPathInHelpKeepsItsLevel)
{
    openGuide({played(2).next(99).with({help(20, 30)}), step(99),
               helpZone(30, {content(31, {played(3).with({help(32, 40)})})}),
               helpZone(40, {content(41, {played(4).with({choose(42, 50)})})}),
               chooseZone(50, {content(51, {played(5).with({help(52, 60)})})}),
               helpZone(60, {content(61, {played(6)})})});

    // Read from the inside out: step 2 is opened, then its help 31, and step 3 is taken from the
    // rows below that.
    OutlineRow& first = row(3, &click(row(31, &click(row(2)))));
    // A path of a step stands beside the step, and its steps open below it.
    const OutlineRow& secondLevel = click(row(41, &click(first)));
    const OutlineRow& second = row(4, &secondLevel);
    OutlineRow& inPath = row(5, &click(row(51, &secondLevel)));
    const OutlineRow& fourth = row(6, &click(row(61, &click(inPath))));
    // Help 20 brings step 3 to level A, and help 32 inside it brings step 4 to B. Step 5 is
    // reached by a choice, not by help, and stays at B, until help 52 takes step 6 to C.
    EXPECT_THAT(std::vector({background(first), background(second), background(inPath), background(fourth)}),
                ElementsAre(outlineStepRectangleStepMoreA, outlineStepRectangleStepMoreB,
                            outlineStepRectangleStepMoreB, outlineStepRectangleStepMoreC));
}

TEST_F(OutlineTest, APathWhoseFirstStepIsEmptyIsInertAndTheOthersStillOpen)
{
    openGuide({played(2).with({choose(20, 30)}),
               chooseZone(30, {content(31, {step(4).next(99)}), content(33, {played(5).next(99)})}),
               step(99)});

    // Path 31 begins with step 4, which has no instruction, so the click leaves it without
    // children. Path 33 begins with a step that plays.
    EXPECT_TRUE(click(row(31)).children.empty());
    EXPECT_THAT(click(row(33)).children, testing::SizeIs(1));
}

TEST_F(OutlineTest, APathWithoutAFirstStepHasARowThatOpensToTheStepsItHolds)
{
    // A firstStepId of 0 names no step, yet path 33 still holds step 5. Path 35 holds no step at
    // all and opens to nothing.
    openGuide({played(2).with({choose(20, 30)}),
               chooseZone(30, {content(31, {played(4).next(99)}),
                               content(33, {played(5)}).set("firstStepId", 0), content(35, {})}),
               step(99)});

    // The paths 31, 33 and 35 each have a row of their own beside that of step 2.
    ASSERT_THAT(rows.topLevel(), testing::SizeIs(4));
    EXPECT_THAT(click(row(33)).children, testing::SizeIs(1));
    EXPECT_THAT(click(row(35)).children, IsEmpty());
}

TEST_F(OutlineTest, AClickWhileRowsSlideInOpensNoStepButStillClosesTheOtherRows)
{
    openGuide({played(2).next(3), played(3).with({choose(30, 40)}),
               chooseZone(40, {content(41, {played(4).next(5), played(5).next(99)})}), step(99)});
    const auto clickWhileSliding = [this](OutlineRow& clicked) {
        // A failed ASSERT leaves only this lambda, not the test around it.
        ASSERT_TRUE(moves.isAnimationPlaying());
        clicks.click(clicked);
        scheduler.advance(1s);
    };

    // Goes to clicks directly, because the helper click would let the moves end.
    clicks.click(row(3));
    // 50 ms past the widening, the rows below are still sliding in.
    scheduler.advance(OutlineMoves::WIDENING_DURATION + 50ms);
    clickWhileSliding(row(2));
    EXPECT_FALSE(row(3).isOpen()) << "another top-level row";
    EXPECT_FALSE(row(2).isOpen());

    // The target of a response slides out while the step's sibling is clicked.
    OutlineRow& path = click(row(41));
    OutlineRow& open = click(row(4, &path));
    clicks.click(*open.children.front());
    scheduler.advance(50ms);
    clickWhileSliding(row(5, &path));
    EXPECT_FALSE(open.isOpen()) << "a sibling";
    EXPECT_FALSE(row(5, &path).isOpen());
    EXPECT_TRUE(path.isOpen());
}

TEST_F(OutlineTest, AResponseToTheSelectedStepGlowsAtOnceAndItsTargetDoesNot)
{
    // The skip of step 3 leads back to step 3 itself, so one of its responses has the selected
    // step as its target.
    openGuide({played(2).next(3), played(3).next(99).with({skip(30, 3, "Once more.")}), step(99)});
    OutlineRow& selected = click(row(3));
    ASSERT_TRUE(selected.glows);

    EXPECT_FALSE(row(99, &selected).glows);
    OutlineRow& onceMore = row(3, &selected);
    EXPECT_TRUE(onceMore.glows);
    EXPECT_FALSE(click(onceMore).children.front()->glows);
}

TEST_F(OutlineTest, AHiddenChoiceIsRevealedByItsTargetAndConcealedAgainWhenItCloses)
{
    openGuide({played(2).with({choose(20, 30)}),
               chooseZone(30, {content(31, {played(4)}), content(33, {played(5).next(99)})}).note("hide;"),
               step(99)});
    // The note "hide;" folds both choices into one concealed row, found under the id of the first,
    // 31.
    OutlineRow& hidden = row(31);
    ASSERT_TRUE(hidden.isConcealed());
    EXPECT_EQ(background(hidden), outlineStepRectanglePathHidden);

    // A click on "???" opens the step above it, which lists the choices.
    click(hidden);
    OutlineRow& second = row(33, &row(2));
    click(second);
    click(*second.children.front());

    // Taken by its place, since the row there now stands for choice 33, the one whose target was
    // opened, and no longer for 31.
    OutlineRow& revealed = *rows.topLevel().at(1);
    EXPECT_EQ(revealed.outlineStep().stepId(), 33);
    EXPECT_FALSE(revealed.isConcealed());
    EXPECT_EQ(background(revealed), outlineStepRectanglePathA);
    EXPECT_TRUE(row(5, &revealed).glows);

    click(revealed);
    EXPECT_TRUE(rows.topLevel().at(1)->isConcealed());
    EXPECT_THAT(rows.topLevel().at(1)->children, IsEmpty());
}

TEST(OutlineRowSkinTest, MarkersStandSideBySideAndTheLabelFollowsTheLast)
{
    ManualScheduler scheduler;
    FakeDevice device;
    OutlineImageButton row(1, {});
    SkinRig rig{scheduler, device};
    const QUrl marker = rig.images.image(outlineStepMarkerHome);
    const struct {
        QList<QUrl> markers;
        bool isTarget;
        int labelX;
    } cases[] = {{{}, false, 5}, {{marker}, false, 55}, {{marker, marker}, false, 130}, {{}, true, 70}};
    // The first marker moves the label from 5 to 55 and a second one by the marker's width of 75,
    // to 130. A target has no markers but starts its label at 70.
    for (const auto& [markers, isTarget, labelX] : cases) {
        row.setLook({.markers = markers, .isTarget = isTarget});
        EXPECT_EQ(row.labelX(), labelX) << markers.size() << " markers";
    }

    row.setLook(
        {.label = "Grind", .markers = {marker, marker, marker}, .markersX = -25, .bounds = {25, 0, 370, 30}});
    ScreenDriver& screen = rig.show(QUrl("qrc:/Tamo/Outline/OutlineImageButtonSkin.qml"), row);
    // The row stands at 25 and its markers at -25 within it, so the first marker lands at 0 and
    // the third at 2 * 75 = 150.
    EXPECT_EQ(screen.bounds("marker 0"), QRectF(0, 0, 75, 30))
        << "a repeated home marker stands out to the left";
    EXPECT_EQ(screen.bounds("marker 2"), QRectF(150, 0, 75, 30));
    // With three markers the label stands at 130 + 75 = 205 in the row, which is 230 on screen:
    // markersX shifts the markers but not the label.
    EXPECT_EQ(screen.bounds("Grind").left(), 230);
}

} // namespace
} // namespace tamo
