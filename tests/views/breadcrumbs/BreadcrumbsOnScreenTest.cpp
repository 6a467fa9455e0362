/*
 * Runs the player on small guides and checks the breadcrumb bar through its window: clicks, hovers
 * and resizes go in, and the current step, the visible texts and the bus notices come out.
 * startAt() opens the guide at a chosen step, so a guide has to be shipped before it. Crumbs are
 * hit by fixed coordinates, which hold only while the home crumb is collapsed.
 */
#include "BranchingGuide.h"
#include "playback/BreadCrumbEvent.h"
#include "playback/ResponsePMEvent.h"
#include "support/app/PlayerDriver.h"
#include "support/core/NoticeLog.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

namespace tamo {
namespace {

using namespace guide;

class BreadcrumbsOnScreenTest : public testing::Test, protected PlayerDriver {
protected:
    void startAt(int stepId)
    {
        hostPage.setFragment(QString("stepId=%1").arg(stepId));
        start().wait(3s);
    }

    // Hands the step straight to playback, so a change can begin without a click on any control.
    void show(int id) { beans().playback.setDataByStep(beans().model.getElementById<StepVO>(id)); }

    /// The middle of a crumb's place in the bar, while the home crumb is collapsed.
    static QPointF crumb(int index) { return {180.0 + 236 * index, 18}; }
};

TEST_F(BreadcrumbsOnScreenTest, CrumbsLeadBackToTheEndOfEarlierStepsAndHomeToTheStart)
{
    for (const bool touch : {false, true}) {
        device.touch = touch;
        ship(branchingGuide());
        startAt(6);
        screen().saveScreenshot("crumbs");

        // Step 6 has the trail Left, Step 3, Step 6, so crumb(1), at x = 180 + 236 = 416, is step
        // 3 and crumb(0) is the choice Left. Clicking the choice leads to step 2, where it was
        // offered.
        screen().click(crumb(1));
        screen().wait(2s);
        EXPECT_EQ(stepId(), 3);
        EXPECT_TRUE(beans().playback.goingToEndOfStep());

        screen().click(crumb(0));
        screen().wait(2s);
        EXPECT_EQ(stepId(), 2);
        EXPECT_FALSE(screen().shows("Test guide"));

        screen().click(QPointF(24, 18));
        screen().wait(2s);
        EXPECT_EQ(stepId(), 1);
        EXPECT_TRUE(screen().shows("Test guide"));
        EXPECT_FALSE(screen().shows("glow"));
        EXPECT_THAT(beans().model.stepHistoryList(), testing::IsSupersetOf({3, 2}));
        quit();
    }
}

TEST_F(BreadcrumbsOnScreenTest, InAQuizOnlyTheHomeCrumbAnswersAndNotToASecondQuickTap)
{
    device.touch = true;
    ship(branchingGuide({.chapterNote = "hebrew;quiz mode"}));
    startAt(6);
    NoticeLog requests(beans().bus, ResponsePMEvent::BC_ITEM);

    screen().press(crumb(0));
    EXPECT_FALSE(screen().shows("glow"));
    screen().release();
    EXPECT_THAT(requests.take(), IsEmpty());

    screen().press({24, 18});
    EXPECT_TRUE(screen().shows("glow"));
    screen().release();
    // No time has passed since the tap, so this second request comes too soon and the log still
    // holds one.
    views().breadCrumbs.clickHome();
    EXPECT_THAT(requests.take(), SizeIs(1));
}

TEST_F(BreadcrumbsOnScreenTest, InAQuizACrumbGlowsUnderAMouseOnlyOnceItHasBeenReleasedOverIt)
{
    ship(branchingGuide({.chapterNote = "quiz mode"}));
    startAt(6);
    screen().moveTo(crumb(0));
    EXPECT_FALSE(screen().shows("glow"));
    screen().press(crumb(0));
    EXPECT_FALSE(screen().shows("glow"));
    screen().release();
    // In a quiz the glow comes with the release, not with the hover or the press, and leaving the
    // crumb takes it away.
    EXPECT_TRUE(screen().shows("glow"));
    screen().press(crumb(0));
    EXPECT_TRUE(screen().shows("glow")) << "a press changes nothing";
    screen().release();
    screen().moveTo({600, 300});
    EXPECT_FALSE(screen().shows("glow"));

    // The last crumb, which stands for the step itself, takes no pointer at all.
    screen().click(crumb(2));
    EXPECT_FALSE(screen().shows("glow"));
}

TEST_F(BreadcrumbsOnScreenTest, ACrumbGlowsUnderThePointerOverItsLabelAsOverTheRestAndTellsItsWholeLabel)
{
    const QString choice = "A choice whose words run on beyond the end of its crumb";
    ship(project(
        {spokenStep(1).next(2), chooseZone(10, {content(20, {spokenStep(2).next(1)}).note(choice)})}));
    startAt(2);
    const QRectF label = screen().bounds(choice);
    for (const QPointF point : {QPointF(label.left() - 8, label.center().y()), label.center()}) {
        // Moving off between the two points clears the glow, so the label has to raise it by
        // itself and can't inherit it from the edge.
        screen().moveTo({600, 300});
        EXPECT_FALSE(screen().shows("glow"));
        screen().moveTo(point);
        EXPECT_TRUE(screen().shows("glow")) << point.x();
    }
    screen().wait(1s);
    EXPECT_EQ(screen().texts().count(choice), 2) << "the crumb's label and its tooltip";
}

TEST_F(BreadcrumbsOnScreenTest, TheHomeCrumbStartsAGuideThatDoesNotStartByItself)
{
    start(branchingGuide({.autoStart = false})).wait(1s);
    ASSERT_EQ(stepId(), 0);

    screen().click("Test guide");

    EXPECT_EQ(stepId(), 1);
}

TEST_F(BreadcrumbsOnScreenTest, ALongTrailMovesLeftAndALabelThatIsCutOffHasAToolTip)
{
    const QString title = "<b>A title</b> that is much too long for the width of one crumb";
    Element nested = spokenStep(2, title).next(1);
    // Wraps the step from the inside out, ending with choice 21 outermost. Five choices and the
    // step make six crumbs, and the last would have its middle at 180 + 236 * 5 = 1360, beyond
    // both window widths.
    for (int id = 25; id > 20; --id)
        nested = chooseZone(id + 10, {content(id, {nested}).note(QString("Choice %1").arg(id))});
    ship(project({spokenStep(1).next(2), nested}));
    startAt(2);

    for (const QSize size : {QSize(1024, 768), QSize(960, 500)}) {
        screen().resize(size);
        screen().wait(300ms);
        const QQuickItem& last = *screen().item(title).parentItem();
        EXPECT_EQ(last.mapToScene({last.width(), 0}).x(), screen().bounds("btnSettings").left());
    }

    // Counted before the hover, because the title is already on screen as the crumb's label; the
    // tooltip must add exactly one.
    const auto titleCount = screen().texts().count(title);
    screen().moveTo(screen().bounds(title).center());
    screen().wait(1s);
    screen().saveScreenshot("crumbs-long");
    EXPECT_EQ(screen().texts().count(title), titleCount + 1);
}

TEST_F(BreadcrumbsOnScreenTest, AStepThatComesWhileTheStageIsSwitchedStillGetsItsBackground)
{
    shipFolder("coffee");
    startAt(1400);
    const QColor ownColor = views().background.color();
    show(200);
    screen().wait(3s);
    // Without a different colour here, the comparison at the end would hold even if the background
    // had missed the last step.
    ASSERT_NE(views().background.color(), ownColor);

    // The background has read step 500 by then, and the switch that follows clears the new step.
    Subscription once = beans().bus.subscribe(BreadCrumbEvent::SLIDE_OUT_COMPLETE, [&] {
        // Cancelled first, so the slides that the new step sets off can't run this handler again.
        once.cancel();
        beans().playback.onAllMediaLoaded(1400);
        beans().playback.switchMediaForNewStepAfterTransition();
    });
    show(500);
    screen().wait(3s);

    EXPECT_EQ(views().background.color(), ownColor);
}

} // namespace
} // namespace tamo
