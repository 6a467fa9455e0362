/*
 * Opens the player while the answer with its guide is held back or broken, and checks that the
 * window stays blocked until a guide arrives and that a failure ends in an alert.
 */
#include "support/app/PlayerDriver.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;

namespace tamo {
namespace {

using namespace guide;

TEST(OpeningTest, TheWindowIsBlockedUntilTheGuideHasArrived)
{
    PlayerDriver driver;
    driver.ship(project({}));
    // Set before start(), so that the request made on opening is caught and stays unanswered until
    // the test responds.
    driver.http.hold("Plovana");
    ScreenDriver& screen = driver.start();
    screen.wait(1s);
    screen.saveScreenshot("opening");
    EXPECT_TRUE(screen.shows("loading"));
    // The click has to come to nothing while the window is loading.
    screen.click("btnSettings");
    EXPECT_FALSE(screen.shows("About"));

    driver.http.last("Plovana").respond(project({step(1).with({instruction(2, 0, 100)})}).text());

    EXPECT_FALSE(screen.shows("loading"));
    EXPECT_EQ(driver.stepId(), 1);
    EXPECT_EQ(driver.hostPage.title, "Test guide");
}

TEST(OpeningTest, AGuideThatCannotBeReadGivesAnAlertThatNamesIt)
{
    PlayerDriver driver;
    driver.ship(project({}));
    // The text breaks off inside a tag, so an answer arrives but cannot be parsed.
    driver.http.respondTo("Plovana", [](FakeExchange& exchange) { exchange.respond("<tamo><zone"); });

    ScreenDriver& screen = driver.start();
    screen.wait(1s);

    screen.saveScreenshot("open-failed");
    EXPECT_THAT(screen.texts().join(" | ").toStdString(),
                AllOf(HasSubstr("Zaviruz Evivar"), HasSubstr("Plovana.tamoproj")));
    EXPECT_FALSE(screen.shows("loading"));
    screen.click("OK");
    EXPECT_FALSE(screen.shows("Zaviruz Evivar"));
}

} // namespace
} // namespace tamo
