/*
 * Runs the whole player and works it as a user would, by clicking on captions, named items or
 * points of the window. PlayerDriver starts it with a guide, either directly or after ship() has
 * added files, and ScreenDriver clicks, waits and looks at what is shown. What the screen can't
 * tell is read from the driver's beans, its views and its host page.
 */
#include "playback/AutoPausePlaybackEvent.h"
#include "support/app/PlayerDriver.h"
#include "support/core/NoticeLog.h"
#include "support/platform/MediaBytes.h"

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

    // The first point lies inside the box and the second near the left edge, outside it. The box
    // is opened anew for each.
    for (const QPointF point : {QPointF(512, 384), QPointF(20, 400)}) {
        screen.click("btnSettings");
        screen.wait(200ms);
        EXPECT_TRUE(screen.item("btnSettings").property("selected").toBool());
        screen.click("About");
        screen.wait(200ms);
        screen.saveScreenshot("about");
        // The font's family is the one asked for; QFontInfo tells which face was really found for
        // it.
        const auto font = screen.item("Version 1.0").property("font").value<QFont>();
        EXPECT_EQ(font.family(), "FbSpoilerEng");
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans") << "as any face that does not come with it";
        // The settings button is selected only while its menu is open, and choosing "About" closes
        // that.
        EXPECT_FALSE(screen.item("btnSettings").property("selected").toBool());

        screen.click(point);
        EXPECT_FALSE(screen.shows("Version 1.0"));
    }
}

TEST(PlayerWindowTest, TheGuidesPictureIsChosenAgainForANewFormatOnlyWhereItWasChosenForAFormat)
{
    // The first step's tip holds the step's pictures for the five formats, then the guide's.
    const auto firstStep = [](const QString& guideAt4To3, const QString& guideAt16To9) {
        // Indices 0 to 4 are the step's pictures and 5 to 9 the guide's, in the same order of
        // formats. So 5 is the guide's for 4:3 and 7 its for 16:9.
        QStringList files(10, "NotAssigned.png");
        files[5] = guideAt4To3;
        files[7] = guideAt16To9;
        Elements formats;
        for (int index = 0; index < files.size(); ++index)
            formats.push_back(image(10 + index, 0, 0).file(files[index]));
        return step(1).next(2).with(
            {tip(9).note("multiple backgrounds").with(formats), instruction(3, 0, 100)});
    };
    const struct {
        const char* name;
        QString guideAt4To3;
        // The size tells which picture is up: narrow.png is 40 by 30 and wide.png 160 by 90. In
        // the second case wide.png is there for 16:9 as well, but nothing was chosen at 4:3, so
        // nothing is chosen later and the size stays empty.
        QSize shownAt16To9;
    } cases[] = {{"chosen for 4:3", "narrow.png", {160, 90}}, {"none for 4:3", "NotAssigned.png", {0, 0}}};
    for (const auto& [name, guideAt4To3, shownAt16To9] : cases) {
        SCOPED_TRACE(name);
        PlayerDriver driver;
        driver.ship(project({firstStep(guideAt4To3, "wide.png"), step(2).with({instruction(4, 0, 100)})}),
                    {{"narrow.png", pictureBytes({40, 30})}, {"wide.png", pictureBytes({160, 90})}});
        ScreenDriver& screen = driver.start();
        // 1024 by 768 is 4:3, and 1280 by 720 below is 16:9. The window changes between the steps,
        // and step 2 has no tip of its own, so what it shows can only come from the guide's
        // pictures.
        screen.resize({1024, 768});
        driver.playToEnd();

        screen.resize({1280, 720});
        driver.goOnTo(2);
        const WindowBackground& background = driver.views().background;
        EXPECT_EQ(background.image().size(), shownAt16To9);
        EXPECT_EQ(background.color(), QColor(WindowBackground::DEFAULT_COLOR));
    }
}

TEST(PlayerWindowTest, TheSettingsPauseAPlayingStepOnceAndLeaveItPaused)
{
    PlayerDriver driver;
    // A minute is far longer than all the waits below, so the step can't end by itself and be
    // taken for paused.
    ScreenDriver& screen = driver.start(project({step(1).with({instruction(2, 0, 60'000)})}));
    const PlaybackPM& playback = driver.beans().playback;
    NoticeLog notices(driver.beans().bus, AutoPausePlaybackEvent::PAUSED_FOR_SYSTEM_ACTION,
                      AutoPausePlaybackEvent::SYSTEM_ACTION_COMPLETE);
    screen.wait(1s);
    ASSERT_EQ(playback.playState(), PlaybackStates::PLAY);

    // This opens the settings twice: the first visit ends with "Nevermind", the second with the
    // click outside the about box.
    for (const char* caption : {"btnSettings", "Clear my progress", "Nevermind", "btnSettings", "About"}) {
        screen.click(caption);
        screen.wait(600ms);
    }
    screen.click(QPointF(20, 400));
    screen.wait(1s);

    // Each visit reports its end, but only the first finds the step playing and pauses it, hence
    // one pause and two completions.
    EXPECT_THAT(notices.take(),
                ElementsAre("pausedForSystemAction", "systemActionComplete", "systemActionComplete"));
    EXPECT_EQ(playback.playState(), PlaybackStates::PAUSE);
}

TEST(PlayerWindowTest, AStepWhosePictureFailsWaitsForTheLoadErrorAndThenPlaysWithoutIt)
{
    PlayerDriver driver;
    // The file is there but empty, so it can't be read as a picture.
    driver.ship(project({step(1).with({instruction(2, 0, 3000).with({image(3, 0, 3000).file("gone.png")})})}),
                {{"gone.png", QByteArray()}});
    ScreenDriver& screen = driver.start();
    const PlaybackPM& playback = driver.beans().playback;

    screen.wait(2s);
    ASSERT_TRUE(screen.shows("The Wizlet you were using is\nunavailable for some reason. Sorry."));
    // The step is held at its first tick.
    EXPECT_LE(playback.currentTime(), 20);
    EXPECT_NE(playback.playState(), PlaybackStates::PLAY);

    // Once the error is dismissed the step runs its full length, and the host page is not asked to
    // reload.
    screen.click("OK");
    driver.playToEnd();
    EXPECT_EQ(playback.currentTime(), playback.fullTime());
    EXPECT_EQ(driver.hostPage.reloadCount, 0);
}

TEST(PlayerWindowTest, WhereThePlayerCanStartAnewTheLoadErrorStartsItAnew)
{
    PlayerDriver driver;
    // With this the error offers "Try again" in place of "OK".
    driver.hostPage.reloadable = true;
    driver.ship(project({step(1).with({instruction(2, 0, 3000).with({image(3, 0, 3000).file("gone.png")})})}),
                {{"gone.png", QByteArray()}});
    ScreenDriver& screen = driver.start();

    screen.wait(2s);
    screen.click("Try again");
    screen.wait(2s);
    EXPECT_EQ(driver.hostPage.reloadCount, 1);
    // The picture fails as before, so the step does not get past its start after the reload
    // either.
    EXPECT_LE(driver.beans().playback.currentTime(), 20);
}

} // namespace
} // namespace tamo
