/*
 * Checks how the mail relay turns a mail into a form post and how each send learns its own
 * outcome. Replies and time are under the test's control: an exchange is answered by hand or left
 * until the clock makes it fail.
 */
#include "progress/mail/EmailController.h"

#include "platform/device/Settings.h"
#include "support/core/ManualScheduler.h"
#include "support/platform/FakeHttpClient.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

namespace tamo {
namespace {

using enum EmailEvent;

class EmailControllerTest : public testing::Test {
protected:
    FakeExchange& send(const EmailToSend& mail)
    {
        // The mail is captured by value, because callers pass temporaries that are gone when the
        // outcome arrives.
        sends += relay.send(mail, [this, mail](EmailEvent outcome) {
            outcomes.push_back({mail.email, outcome});
        });
        return http.last();
    }

    ManualScheduler scheduler;
    FakeHttpClient http{scheduler};
    EmailController relay{http, scheduler, {.serverAddress = "https://example.org"}};
    std::vector<std::pair<QString, EmailEvent>> outcomes;
    Subscriptions sends;
};

TEST_F(EmailControllerTest, PostsTheTextsAsAFormWithTheSubjectOnOneLine)
{
    // In the subject each line break, a CRLF counting as one, becomes a single space, while the
    // message keeps its CRLF as %0D%0A.
    const HttpRequest& request = send({"a+b@c", "Hi\r\nBcc:\nx", "א&=\r\n-_.!~*'()", ""}).request();

    EXPECT_EQ(request.address, QUrl("https://example.org/online/webservice/wizletsmail.php"));
    EXPECT_EQ(request.headers.value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body,
              "email=a%2Bb%40c&subject=Hi%20Bcc%3A%20x&message=%D7%90%26%3D%0D%0A-_.!~*'()&csv=");
    // The csv here is null and its field is left out; the empty but non-null csv above is sent as
    // "csv=".
    EXPECT_EQ(send({}).request().body, "email=&subject=&message=");
}

TEST_F(EmailControllerTest, EachSendGetsItsOwnOutcome)
{
    send({"unanswered"});
    FakeExchange& taken = send({"taken"});
    send({"refused"}).respond("", 500);
    taken.respond("any text");
    // One second short of a minute the unanswered send is still pending. Outcomes are listed in
    // the order of the replies, not of the sends.
    scheduler.advance(59s);
    EXPECT_THAT(std::exchange(outcomes, {}),
                ElementsAre(Pair("refused", EMAIL_FAILED_CONNECTION_FAILED), Pair("taken", EMAIL_SUCCESS)));

    scheduler.advance(1s);
    EXPECT_THAT(outcomes, ElementsAre(Pair("unanswered", EMAIL_FAILED_CONNECTION_FAILED)));
}

TEST_F(EmailControllerTest, WithoutAServerASendFails)
{
    EmailController unconfigured(http, scheduler, {});
    std::optional<EmailEvent> outcome;
    sends += unconfigured.send({}, [&](EmailEvent event) { outcome = event; });
    // Even a send that cannot start reports its failure later, through the scheduler.
    scheduler.runDeferred();

    EXPECT_EQ(outcome, EMAIL_FAILED_CONNECTION_FAILED);
    EXPECT_TRUE(http.exchanges().empty());
}

} // namespace
} // namespace tamo
