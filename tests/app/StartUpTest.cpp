#include "app/Preloader.h"
#include "support/app/PlayerDriver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace tamo {
namespace {

using namespace guide;

TEST(PreloaderTest, TheBarAndTheTextFollowThePhases)
{
    const FakeDevice device;
    Preloader splash(device);
    const auto shown = [&] { return std::pair(splash.fill(), splash.preloaderText().toStdString()); };
    using Shown = decltype(shown());

    splash.onDownloadProgress(1, 8);
    EXPECT_FALSE(splash.isShowing());
    splash.setStageSize({1024, 768});
    splash.onDownloadProgress(1, 8);
    EXPECT_TRUE(splash.isShowing());
    EXPECT_EQ(shown(), Shown(0, ""));
    splash.onDownloadProgress(1, 8);
    EXPECT_EQ(shown(), Shown(0.125, "Quick Shower  13%"));

    splash.onLibraryProgress(0, 2, 1);
    splash.onLibraryComplete(0, 2);
    splash.onDownloadProgress(8, 8);
    EXPECT_EQ(shown(), Shown(0.5, "Drinking espresso shot (0 of 2) 100%"));
    splash.onLibraryProgress(1, 2, 0.5);
    splash.onLibraryComplete(1, 2);
    EXPECT_EQ(shown(), Shown(0.75, "Wizlet is awake and ready"));

    splash.onInitProgress(2);
    EXPECT_EQ(shown(), Shown(0.5, "Little more espresso, shot 1 of 2"));
    splash.onInitProgress(2);
    EXPECT_EQ(shown(), Shown(1, "Wizlet is ready"));
}

TEST(PreloaderTest, WithoutAStageSizeThereIsNoDisplayAndTheFirstProgressAfterwardsOnlyMakesIt)
{
    const FakeDevice device;
    Preloader splash(device);

    splash.onLibraryProgress(0, 1, 0.5);
    EXPECT_FALSE(splash.isShowing());
    splash.setStageSize({1024, 768});
    splash.onInitProgress(2);
    EXPECT_TRUE(splash.isShowing());
    EXPECT_EQ(splash.fill(), 0);
    EXPECT_EQ(splash.preloaderText(), "");
    splash.onInitProgress(2);
    EXPECT_EQ(splash.preloaderText(), "Wizlet is ready");
}

TEST(PreloaderTest, ThePanelIsPlacedByTheKindOfDevice)
{
    const std::tuple<const char*, QSize, QPointF> cases[] = {
        {"Linux", {1025, 768}, {303, 254}},
        {"iPhone5,1", {640, 1136}, {358, 190}},
        {"iPad3,1", {2048, 1536}, {604, 508}},
    };
    for (const auto& [system, size, position] : cases) {
        FakeDevice device;
        device.system = system;
        device.resolution = size;
        Preloader splash(device);
        splash.setStageSize(size);
        EXPECT_EQ(QPointF(splash.panel().topLeft()), position) << system;
    }
}

TEST(StartUpTest, TheSplashIsDrawnBeforeThePlayerTakesItsPlace)
{
    PlayerDriver driver;
    driver.settings.adPublisherKey = "secret";
    TamoPlayerMobile player(driver.platform(), QString());
    ManualScheduler standstill;
    ScreenDriver screen(player.window(), standstill, ScreenDriver::Pointer::Mouse);

    EXPECT_THAT(screen.texts(), ElementsAre("Quick Shower  100%"));
    screen.saveScreenshot("splash");
    driver.scheduler.runDeferred();

    EXPECT_TRUE(screen.shows("btnSettings"));
    EXPECT_FALSE(screen.shows("Wizlet is ready"));
    EXPECT_EQ(player.window().size(), QSize(1024, 768));
    EXPECT_THAT(driver.advertising.requests, ElementsAre("key secret", "cache"));
    EXPECT_THAT(driver.http.requestedFiles(), testing::IsEmpty()) << "No project was named";
}

TEST(StartUpTest, ALargeIPadGetsTheFullScreenWithEverythingHalfAsLargeAgain)
{
    PlayerDriver driver;
    driver.device.system = "iPad3,1";
    driver.device.handheld = true;
    driver.device.resolution = {2048, 1536};

    ScreenDriver& screen = driver.start(project({step(1).with({instruction(2, 0, 100)})}));

    EXPECT_EQ(driver.player().window().visibility(), QWindow::FullScreen);
    screen.resize(driver.device.resolution);
    EXPECT_NEAR(screen.bounds("btnSettings").right(), 2048, 0.01);
    EXPECT_EQ(screen.bounds("btnSettings").height(), 1.5 * screen.item("btnSettings").height());
}

} // namespace
} // namespace tamo
