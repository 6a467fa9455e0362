/*
 * Runs the analytics client and the mail relay against the local server, so that what they write
 * is parsed and filed by a real receiver. Replies come in their own time, which is why the tests
 * wait on a condition instead of answering calls themselves. A test posts the behaviour it wants
 * from the server, sends something, waits for the outcome and then reads the server's inbox.
 */
#include "local-server/LocalServer.h"

#include "AnalyticsFixture.h"
#include "platform/device/Settings.h"
#include "platform/http/NetworkHttpClient.h"
#include "progress/mail/EmailController.h"
#include "support/core/RealTime.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace tamo {
namespace {

using enum WebServiceEvent;
using enum EmailEvent;

// The texts hold what encoding could damage: a line break in the subject, markup, a plus sign,
// Hebrew letters and a CRLF at the end of the table.
const EmailToSend MAIL{"dana@example.org", "Two\nlines", "<p>1+1 שלום</p>", "a\r\n"};

/// The clients and the local server, talking through real sockets.
class LocalServerTest : public AnalyticsFixture {
protected:
    Settings startServer()
    {
        EXPECT_TRUE(server.listen());
        return {server.url().toString(), "account", "secret"};
    }

    // The unnamed parameter keeps the subscription alive during the wait, since a temporary
    // argument lives until the whole call expression ends. The argument is evaluated before the
    // list is cleared, so this relies on the outcome arriving later than the send itself. After a
    // timeout at(0) throws rather than reading past the end.
    WebServiceEvent outcomeOf(const Subscription&)
    {
        outcomes.clear();
        EXPECT_TRUE(waitUntil([&] { return !outcomes.empty(); }));
        return outcomes.at(0);
    }
    WebServiceEvent rate() { return outcomeOf(client.sendRatingSubmissionToWS({}, recordOutcome())); }

    std::optional<EmailEvent> relayMail()
    {
        std::optional<EmailEvent> outcome;
        // Declared after the outcome it writes to, so the subscription ends first and the callback
        // cannot reach a dead variable.
        const Subscription send = relay.send(MAIL, [&](EmailEvent event) { outcome = event; });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome;
    }

    void tell(const QByteArray& behaviour)
    {
        int status = 0;
        const Subscription request =
            http.send({server.url("/behaviour"),
                       HttpRequest::Method::Post,
                       {{"Content-Type", "application/x-www-form-urlencoded"}},
                       behaviour},
                      {[&](const HttpResponse& response) { status = response.status; }});
        // A failed assertion returns from this helper only; the calling test runs on.
        ASSERT_TRUE(waitUntil([&] { return status == 200; }));
    }

    /// All that was filed under the name, without the indentation.
    std::string received(const QString& name) const
    {
        // Only line breaks that directly follow a ">" are removed, together with their
        // indentation. A break inside a text, such as the one in "a\r\n</csv>", stays.
        return server.inbox().read(name).join("").remove(QRegularExpression("(?<=>)\n *")).toStdString();
    }

    QTemporaryDir folder;
    LocalServer server{folder.path()};
    // The initialiser starts the server, so this member has to come after the server and before
    // the clients, which need the address it returns. The folder stands first and thus outlives
    // the server that files into it.
    Settings settings = startServer();
    NetworkHttpClient http{scheduler};
    AnalyticsClient client{model, http, scheduler, settings};
    EmailController relay{http, scheduler, settings};
};

TEST_F(LocalServerTest, TheRecordsOfAllFiveOperationsArrive)
{
    model.setUsername("Noa");
    model.setRating(4);
    model.feedback().comments = "Good";
    get<FormFieldVO>(21).setValue("a<b");
    get<StepVO>(2).feedback().detailText = "Why?";
    model.addLinkClickToLog(7, "https://example.org/link");
    // Starts the sending of the logs, which has no callback; the wait further down takes both logs
    // becoming empty as the sign that the replies came.
    client.updateAnalytics(get<StepVO>(1));

    // Only form 30 is passed, yet form 20 arrives as well, because both belong to the send group
    // "team".
    EXPECT_EQ(outcomeOf(client.sendFormSubmissionsToWS(get<OperatorFormVO>(30), MAIL, recordOutcome())),
              WEB_SERVICE_SUCCESS);
    EXPECT_EQ(outcomeOf(client.sendFeedbackSubmissionToWS(get<StepVO>(2), {}, recordOutcome())),
              WEB_SERVICE_SUCCESS);
    EXPECT_EQ(rate(), WEB_SERVICE_SUCCESS);
    ASSERT_TRUE(waitUntil([&] { return model.visitsLog().empty() && model.linkClicksLog().empty(); }));

    EXPECT_EQ(model.userID(), LocalServer::NEW_USER_ID);
    EXPECT_THAT(received("registerVisitsLog"), HasSubstr("Z</time><id>1</id>"));
    EXPECT_THAT(received("registerLinkClicksLog"),
                HasSubstr("<id>7</id><url>https://example.org/link</url>"));
    // The expected text is a regular expression, so the plus sign of "1+1" and the question mark
    // of "Why?" are matched by a dot.
    EXPECT_THAT(received("registerFormSubmissions"),
                ContainsRegex("<id>20</id>.*<id>21</id><value>a&lt;b</value>.*<id>30</id>.*<id>31</id>.*"
                              "<email>dana@example.org</email><subject>Two lines</subject>"
                              "<message>&lt;p&gt;1.1 שלום&lt;/p&gt;</message><csv>a\r\n</csv>"));
    EXPECT_THAT(received("registerFeedbackSubmission"),
                ContainsRegex("<stepId>2</stepId>.*<username>Noa</username>.*<suggestion>Why.</suggestion>"));
    // An empty mail was passed with the rating, so the record has no element for it.
    EXPECT_THAT(
        received("registerRatingSubmission"),
        AllOf(HasSubstr("<rating>4</rating><comments>Good</comments>"), Not(HasSubstr("emailToSend"))));
    EXPECT_THAT(received(""), Not(HasSubstr("password")));
}

TEST_F(LocalServerTest, ItFaultsStallsAndRefusesAsItIsTold)
{
    tell("service=fault&relay=fault");
    EXPECT_EQ(rate(), WEB_SERVICE_FAILED);
    EXPECT_EQ(relayMail(), EMAIL_FAILED_CONNECTION_FAILED);

    tell("service=stall");
    const Subscription stalled = client.sendRatingSubmissionToWS({}, recordOutcome());
    // The rating must have reached the server before the behaviour changes again, or it could meet
    // the next setting instead of stalling.
    ASSERT_TRUE(waitUntil([&] { return server.isStalled(); }));

    tell("service=refuse&relay=accept");
    // The stalled call is still held open here, so this also shows that one unanswered submission
    // does not block the next.
    EXPECT_EQ(rate(), WEB_SERVICE_SENDING_NOT_ALLOWED);
    EXPECT_EQ(relayMail(), EMAIL_SUCCESS);
    EXPECT_THAT(
        server.inbox().read(""),
        ElementsAre("email: dana@example.org\nsubject: Two lines\nmessage: <p>1+1 שלום</p>\ncsv: a\r\n\n"));
}

TEST_F(LocalServerTest, ASlowServerKeepsWhatItGetsAtOnceAndAnswersLater)
{
    constexpr std::chrono::milliseconds DELAY{300};
    server.setSlowDelay(DELAY);
    tell("service=slow&relay=slow");
    std::optional<WebServiceEvent> outcome;
    const Subscription send =
        client.sendRatingSubmissionToWS({}, [&](WebServiceEvent event) { outcome = event; });
    // The record is in the inbox while the client still has no outcome, which separates the time
    // of filing from the time of the answer.
    ASSERT_TRUE(waitUntil([&] { return !server.inbox().read("registerRatingSubmission").isEmpty(); }));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(outcome);

    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, WEB_SERVICE_SUCCESS);
    // The clock starts only once the record has been noticed, when part of the 300 ms has already
    // passed. Half of it, 150 ms, leaves room for that.
    EXPECT_GE(clock.elapsed(), DELAY.count() / 2);
    EXPECT_EQ(relayMail(), EMAIL_SUCCESS);
    EXPECT_THAT(server.inbox().read("mail"), testing::SizeIs(1));
}

} // namespace
} // namespace tamo
