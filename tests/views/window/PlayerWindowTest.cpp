#include "playback/AutoPausePlaybackEvent.h"
#include "support/app/PlayerDriver.h"
#include "support/core/NoticeLog.h"

#include <QFont>
#include <QFontInfo>

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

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
        const auto font = screen.item("Version 1.0").property("font").value<QFont>();
        EXPECT_EQ(font.family(), "FbSpoilerEng");
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans") << "as any face that does not come with it";
        EXPECT_FALSE(screen.item("btnSettings").property("selected").toBool());

        screen.click(point);
        EXPECT_FALSE(screen.shows("Version 1.0"));
    }
}

TEST(PlayerWindowTest, TheSettingsPauseAPlayingStepOnceAndLeaveItPaused)
{
    PlayerDriver driver;
    ScreenDriver& screen = driver.start(project({step(1).with({instruction(2, 0, 60'000)})}));
    const PlaybackPM& playback = driver.beans().playback;
    NoticeLog notices(driver.beans().bus, AutoPausePlaybackEvent::PAUSED_FOR_SYSTEM_ACTION,
                      AutoPausePlaybackEvent::SYSTEM_ACTION_COMPLETE);
    screen.wait(1s);
    ASSERT_EQ(playback.playState(), PlaybackStates::PLAY);

    for (const char* caption : {"btnSettings", "Clear my progress", "Nevermind", "btnSettings", "About"}) {
        screen.click(caption);
        screen.wait(600ms);
    }
    screen.click(QPointF(20, 400));
    screen.wait(1s);

    EXPECT_THAT(notices.take(),
                ElementsAre("pausedForSystemAction", "systemActionComplete", "systemActionComplete"));
    EXPECT_EQ(playback.playState(), PlaybackStates::PAUSE);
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
