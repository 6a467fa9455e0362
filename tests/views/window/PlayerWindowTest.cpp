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

} // namespace
} // namespace tamo
