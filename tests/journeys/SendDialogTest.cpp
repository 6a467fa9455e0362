/*
 * Tests the send dialog by itself against a local server whose service and relay can be told to
 * accept, fault or refuse. A one-step guide gives it a running player, and the opener is called
 * directly instead of through a screen of the guide. Each closing notes whether the rating was
 * stored as sent by then, which tells a dialog closed early from one closed after success.
 */
#include "support/app/ServerRig.h"
#include "views/dialogs/SendDataOpener.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace tamo {
namespace {

using namespace guide;
using Behaviour = LocalServer::Behaviour;

class SendDialogTest : public testing::Test {
protected:
    // Starts the player first, because the opener is built on its send context. A second call
    // replaces the opener, while the closings noted so far stay.
    ScreenDriver& start(const Options& options = {})
    {
        driver.start(project({step(1).with({instruction(2, 0, 100)})}, options));
        opener.emplace(driver.beans().sendContext);
        QObject::connect(&*opener, &SendDataOpener::closed, [this] {
            closings.push_back(driver.beans().submissions.isSent(SubmissionRecord::rating()));
        });
        open();
        return driver.screen();
    }

    void open()
    {
        // The placeholders show which name went out: a typed "Noa" replaces both, while an
        // anonymous send gives "By Someone" and "Anonymous".
        opener->open({.subject = "Subject", .body = "By %someone%", .csv = "%anonymous%"}, nullptr);
        driver.screen().wait(200ms);
    }

    void clickAndExchange(const QString& button)
    {
        driver.screen().click(button);
        rig.exchange();
    }

    // The rig and the opener both depend on the driver, so it is declared first and destroyed
    // last.
    PlayerDriver driver;
    ServerRig rig{driver};
    std::optional<SendDataOpener> opener;
    /// Whether the rating was sent at each closing.
    std::vector<bool> closings;
};

TEST_F(SendDialogTest, ItSendsInTheUsersNameClosesByItselfAndKeepsTheName)
{
    ScreenDriver& screen = start();
    screen.saveScreenshot("send-normal");
    screen.click("John Smith");
    screen.type("Noa");

    clickAndExchange("Send");

    screen.saveScreenshot("send-successful");
    EXPECT_THAT(rig.received("registerRatingSubmission"),
                HasSubstr("<email>dana@example.org</email><subject>Subject</subject>"
                          "<message>By Noa</message><csv>Noa</csv>"));
    // Success closes the dialog after two seconds, checked on both sides of the limit: open at
    // 1999 ms, closed at 2000.
    screen.wait(1999ms);
    EXPECT_THAT(closings, IsEmpty());
    screen.wait(1ms);
    EXPECT_THAT(closings, ElementsAre(true));

    // The opener belongs to the player that is about to be replaced. Without this it would go only
    // at the emplace in start(), after the new player has started.
    opener.reset();
    EXPECT_TRUE(start().shows("Noa"));
}

TEST_F(SendDialogTest, AFailureOffersAnotherTryAndOnlyARefusalLeadsToTheRelay)
{
    rig.server().setServiceBehaviour(Behaviour::Fault);
    ScreenDriver& screen = start();
    screen.click("Send anonymously");
    clickAndExchange("Send");
    screen.saveScreenshot("send-failed");
    EXPECT_TRUE(opener->showsFailure());

    rig.server().setServiceBehaviour(Behaviour::Refuse);
    rig.server().setRelayBehaviour(Behaviour::Fault);
    clickAndExchange("Try again");
    EXPECT_TRUE(opener->showsFailure());
    EXPECT_THAT(rig.received(""), testing::Not(HasSubstr("Subject")));

    // The service still refuses, so this try can succeed only through the relay.
    rig.server().setRelayBehaviour(Behaviour::Accept);
    clickAndExchange("Try again");
    screen.click("OK");

    EXPECT_THAT(rig.received("mail"), AllOf(HasSubstr("message: By Someone"), HasSubstr("csv: Anonymous")));
    EXPECT_THAT(closings, ElementsAre(true));
}

TEST_F(SendDialogTest, ASendOutlivesItsDialogAndTheNextDialogShowsItUnderWayAndThenDone)
{
    rig.server().setServiceBehaviour(Behaviour::Refuse);
    ScreenDriver& screen = start();
    rig.exchange();
    // Holds the answer back, so that the send stays under way until the test responds by hand.
    driver.http.hold(driver.settings.serverAddress);
    screen.click("Send");
    screen.wait(300ms);
    screen.saveScreenshot("send-sending");
    // This closing comes before the answer and notes false; the second dialog's comes after it and
    // notes true.
    opener->close();
    open();
    EXPECT_TRUE(screen.shows("Sending…"));
    EXPECT_FALSE(screen.shows("Send"));

    driver.http.last().respond({});
    screen.wait(100ms);

    EXPECT_TRUE(screen.shows("Sent. Thank you!"));
    EXPECT_TRUE(driver.beans().model.feedback().sentSuccessfully);
    screen.wait(2s);
    EXPECT_THAT(closings, ElementsAre(false, true));
    EXPECT_EQ(std::ranges::count_if(driver.http.exchanges(),
                                    [](const auto& exchange) {
                                        return exchange->request().address.path().endsWith("wizletsmail.php");
                                    }),
              1);
}

TEST_F(SendDialogTest, InHebrewItIsMirroredAndNoLabelIsReversed)
{
    driver.device.touch = true;
    ScreenDriver& screen = start({.chapterNote = "hebrew"});
    screen.saveScreenshot("send-hebrew");

    // Mirrored, the button that sends stands to the left of the one that cancels.
    EXPECT_LT(screen.bounds("שלח").x(), screen.bounds("ביטול").x());
    EXPECT_TRUE(screen.shows("שליחה בעילום שם"));
    EXPECT_TRUE(screen.shows("ישראל ישראלי"));

    // Under a finger the name is asked in the font of its field, in a field one line high.
    EXPECT_EQ(screen.bounds("usernameTextInput").height(), 27);
    for (const QString label : {"השם שלך", "שליחה בעילום שם"}) {
        const QFont font = screen.item(label).property("font").value<QFont>();
        EXPECT_EQ(std::tuple(font.family(), font.pixelSize(), font.bold()), std::tuple("Arial", 16, true))
            << label.toStdString();
    }
}

} // namespace
} // namespace tamo
