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

int instructionId(PlayerDriver& driver)
{
    return driver.beans().playback.currentInstruction()->id();
}

TEST(SwipeOnScreenTest, AFingerSwipesAcrossTheStageButNotAlongTheScrubBar)
{
    PlayerDriver driver;
    driver.device.touch = true;
    driver.hostPage.setFragment("stepId=2");
    ScreenDriver& screen = driver.start(twoVideos());
    driver.playToEnd();
    ASSERT_EQ(instructionId(driver), 22);

    // A tap beside the play button shows the controls.
    screen.click(screen.bounds("videoPlayer").topLeft() + QPointF(40, 40));
    const QRectF bar = screen.bounds("scrubBar");
    ASSERT_GT(bar.width() - 10, SwipeDetector::MIN_SWIPE_DISTANCE);
    screen.drag({bar.left() + 5, bar.center().y()}, {bar.right() - 5, bar.center().y()});
    screen.wait(1s);
    EXPECT_EQ(instructionId(driver), 22);

    const QPointF middle = screen.bounds("mediagroup").center();
    screen.drag(middle, middle + QPointF(SwipeDetector::MIN_SWIPE_DISTANCE - 20, 0));
    screen.wait(1s);
    EXPECT_EQ(instructionId(driver), 22);

    screen.drag(middle - QPointF(150, 0), middle + QPointF(150, 0));
    screen.wait(1s);
    EXPECT_EQ(instructionId(driver), 20);
    EXPECT_EQ(driver.views().stage.galleryBar()->selectedIndex(), 0);
}

TEST(SwipeOnScreenTest, TheLengthOfASwipeIsCountedInTheWindowsPixelsWhateverTheScaleOfTheSkin)
{
    PlayerDriver driver;
    driver.device.touch = true;
    driver.device.handheld = true;
    driver.device.system = "iPad3,1";
    driver.device.resolution = {2048, 1536};
    driver.hostPage.setFragment("stepId=2");
    ScreenDriver& screen = driver.start(twoVideos());
    screen.resize(driver.device.resolution);
    driver.playToEnd();
    ASSERT_EQ(instructionId(driver), 22);

    // Less than 200 of the skin's own pixels, which are half as large again.
    const QPointF middle = screen.bounds("mediagroup").center();
    screen.drag(middle - QPointF(125, 0), middle + QPointF(125, 0));
    screen.wait(1s);
    EXPECT_EQ(instructionId(driver), 20);
}

TEST(SwipeOnScreenTest, TheLatestFingerToComeDownSwipes)
{
    PlayerDriver driver;
    driver.device.touch = true;
    driver.hostPage.setFragment("stepId=2");
    ScreenDriver& screen = driver.start(twoVideos());
    driver.playToEnd();
    ASSERT_EQ(instructionId(driver), 22);

    const QPointF middle = screen.bounds("mediagroup").center();
    screen.press(middle);
    screen.dragSecondFinger(middle + QPointF(-150, 40), middle + QPointF(100, 40));
    screen.wait(300ms);
    EXPECT_EQ(instructionId(driver), 20);

    // The first finger finds nothing armed.
    screen.release();
    screen.wait(1s);
    EXPECT_EQ(instructionId(driver), 20);
    EXPECT_EQ(driver.views().stage.galleryBar()->selectedIndex(), 0);
}

} // namespace
} // namespace tamo
