#include "support/app/PlayerDriver.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace tamo {
namespace {

using namespace guide;

TEST(PlayerWindowTest, TheAboutBoxClosesOnAClickInsideOrOutside)
{
    PlayerDriver driver;
    ScreenDriver& screen = driver.start(project({step(1).with({instruction(2, 0, 100)})}));

    for (const QPointF point : {QPointF(512, 384), QPointF(20, 400)}) {
        screen.click("btnSettings");
        screen.wait(200ms);
        EXPECT_TRUE(screen.item("btnSettings").property("selected").toBool());
        screen.click("About");
        screen.wait(200ms);
        screen.saveScreenshot("about");
        EXPECT_TRUE(screen.shows("Version 1.0"));
        EXPECT_FALSE(screen.item("btnSettings").property("selected").toBool());

        screen.click(point);
        EXPECT_FALSE(screen.shows("Version 1.0"));
    }
}

TEST(PlayerWindowTest, AStepWhosePictureFailsWaitsForTheLoadErrorAndThenPlaysWithoutIt)
{
    PlayerDriver driver;
    driver.ship(project({step(1).with({instruction(2, 0, 3000).with({image(3, 0, 3000).file("gone.png")})})}),
                {{"gone.png", QByteArray()}});
    ScreenDriver& screen = driver.start();
    const PlaybackPM& playback = driver.beans().playback;

    screen.wait(2s);
    ASSERT_TRUE(screen.shows("The Wizlet you were using is\nunavailable for some reason. Sorry."));
    // The step is held at its first tick.
    EXPECT_LE(playback.currentTime(), 20);
    EXPECT_NE(playback.playState(), PlaybackStates::PLAY);

    screen.click("OK");
    driver.playToEnd();
    EXPECT_EQ(playback.currentTime(), playback.fullTime());
    EXPECT_EQ(driver.hostPage.reloadCount, 0);
}

TEST(PlayerWindowTest, WhereThePlayerCanStartAnewTheLoadErrorStartsItAnew)
{
    PlayerDriver driver;
    driver.hostPage.reloadable = true;
    driver.ship(project({step(1).with({instruction(2, 0, 3000).with({image(3, 0, 3000).file("gone.png")})})}),
                {{"gone.png", QByteArray()}});
    ScreenDriver& screen = driver.start();

    screen.wait(2s);
    screen.click("Try again");
    screen.wait(2s);
    EXPECT_EQ(driver.hostPage.reloadCount, 1);
    EXPECT_LE(driver.beans().playback.currentTime(), 20);
}

} // namespace
} // namespace tamo
