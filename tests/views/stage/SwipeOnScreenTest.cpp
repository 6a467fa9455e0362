#include "model/structure/InstructionVO.h"
#include "support/app/PlayerDriver.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace tamo {
namespace {

using namespace guide;

/// Step 2 ends on the second of its two videos, with the gallery offering both.
Element twoVideos()
{
    return project({
        step(1).next(2).with({instruction(10, 0, 500)}),
        step(2).next(3).with({instruction(20, 0, 2000).with({video(21, 0, 2000)}),
                              instruction(22, 2000, 2000).with({video(23, 2000, 2000)})}),
        step(3).with({instruction(30, 0, 500)}),
    });
}

class SwipeOnScreenTest : public testing::Test, protected PlayerDriver {
protected:
    /// By a finger, at the end of the step of two videos, in a window of the size given or of its own.
    ScreenDriver& startAtTheEndOfTheVideos(QSize size = {})
    {
        device.touch = true;
        hostPage.setFragment("stepId=2");
        ScreenDriver& screen = start(twoVideos());
        if (!size.isEmpty())
            screen.resize(size);
        playToEnd();
        return screen;
    }

    int instructionId() { return beans().playback.currentInstruction()->id(); }
};

TEST_F(SwipeOnScreenTest, AFingerSwipesAcrossTheStageButNotAlongTheScrubBar)
{
    ScreenDriver& screen = startAtTheEndOfTheVideos();
    ASSERT_EQ(instructionId(), 22);

    // A tap beside the play button shows the controls, and the bar is pressed past the click gate.
    screen.click(screen.bounds("videoPlayer").topLeft() + QPointF(40, 40));
    screen.wait(600ms);
    const QRectF bar = screen.bounds("scrubBar");
    ASSERT_GT(bar.width() - 10, SwipeDetector::MIN_SWIPE_DISTANCE);
    screen.drag({bar.left() + 5, bar.center().y()}, {bar.right() - 5, bar.center().y()});
    screen.wait(1s);
    EXPECT_EQ(instructionId(), 22);

    const QPointF middle = screen.bounds("mediagroup").center();
    screen.drag(middle, middle + QPointF(SwipeDetector::MIN_SWIPE_DISTANCE - 20, 0));
    screen.wait(1s);
    EXPECT_EQ(instructionId(), 22);

    screen.drag(middle - QPointF(150, 0), middle + QPointF(150, 0));
    screen.wait(1s);
    EXPECT_EQ(instructionId(), 20);
    EXPECT_EQ(views().stage.galleryBar()->selectedIndex(), 0);
}

TEST_F(SwipeOnScreenTest, TheLengthOfASwipeIsCountedInTheWindowsPixelsWhateverTheScaleOfTheSkin)
{
    device.handheld = true;
    device.system = "iPad3,1";
    device.resolution = {2048, 1536};
    ScreenDriver& screen = startAtTheEndOfTheVideos(device.resolution);
    ASSERT_EQ(instructionId(), 22);

    // Less than 200 of the skin's own pixels, which are half as large again.
    const QPointF middle = screen.bounds("mediagroup").center();
    screen.drag(middle - QPointF(125, 0), middle + QPointF(125, 0));
    screen.wait(1s);
    EXPECT_EQ(instructionId(), 20);
}

TEST_F(SwipeOnScreenTest, TheLatestFingerToComeDownSwipes)
{
    ScreenDriver& screen = startAtTheEndOfTheVideos();
    ASSERT_EQ(instructionId(), 22);

    const QPointF middle = screen.bounds("mediagroup").center();
    screen.press(middle);
    screen.dragSecondFinger(middle + QPointF(-150, 40), middle + QPointF(100, 40));
    screen.wait(300ms);
    EXPECT_EQ(instructionId(), 20);

    // The first finger finds nothing armed.
    screen.release();
    screen.wait(1s);
    EXPECT_EQ(instructionId(), 20);
    EXPECT_EQ(views().stage.galleryBar()->selectedIndex(), 0);
}

TEST_F(SwipeOnScreenTest, AFingerLiftedOffTheStageLeavesThePressArmedAndOneComingDownOffItDisarms)
{
    ScreenDriver& screen = startAtTheEndOfTheVideos();
    ASSERT_EQ(instructionId(), 22);
    const QPointF middle = screen.bounds("mediagroup").center();
    const QPointF overTheCrumbs(middle.x(), 10);
    ASSERT_LT(overTheCrumbs.y(), screen.bounds("mediagroup").top());

    // The first finger swipes back, measured against the second's press.
    screen.press(middle + QPointF(150, 0));
    screen.dragSecondFinger(middle - QPointF(150, 0), overTheCrumbs);
    screen.release();
    screen.wait(1s);
    ASSERT_EQ(instructionId(), 20);

    // The first finger would swipe on, but the second one came down off the stage.
    screen.press(middle + QPointF(150, 0));
    screen.dragSecondFinger(overTheCrumbs, overTheCrumbs + QPointF(20, 0));
    screen.moveTo(middle - QPointF(150, 0));
    screen.release();
    screen.wait(1s);
    EXPECT_EQ(instructionId(), 20);
}

} // namespace
} // namespace tamo
