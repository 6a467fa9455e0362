/*
 * Drives the analytics client through a fake HTTP client and a hand-moved clock, answering its
 * SOAP calls one by one. Visits and link clicks gather in the model's logs, and a reply decides
 * how many of the entries it was sent are erased. Rating submissions instead report to the
 * outcomes list. Tests keep references to earlier exchanges and answer them late or out of order,
 * which is how they reach the cases of overlapping calls.
 */
#include "progress/analytics/AnalyticsClient.h"

#include "AnalyticsFixture.h"
#include "platform/device/Settings.h"
#include "support/platform/FakeHttpClient.h"

#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace tamo {
namespace {

using enum WebServiceEvent;

/// The texts of the elements of that name in a call.
QStringList valuesOf(const FakeExchange& call, const QString& name)
{
    QStringList values;
    // Only elements without attributes match, and the text ends at the next "<". An element that
    // holds others therefore yields what stands before its first child, so this suits leaf
    // elements.
    for (const auto& match : QRegularExpression("<" + name + ">([^<]*)").globalMatch(call.request().body))
        values += match.captured(1);
    return values;
}

void answer(FakeExchange& call, const QString& fields)
{
    // The operation name is what follows the last colon of the header once its final character is
    // dropped. The reply element has to be named after it, as in the operation name plus
    // "Response".
    const QString operation = QString(call.request().headers["SOAPAction"]).chopped(1).section(':', -1);
    call.respond(QString("<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'><e:Body>"
                         "<%1Response xmlns='urn:tamo:local-server'><result>%2</result></%1Response>"
                         "</e:Body></e:Envelope>")
                     .arg(operation, fields)
                     .toUtf8());
}

void answerLog(FakeExchange& call, int count)
{
    // Both count fields carry the same number, so one helper answers visits and link clicks alike.
    // The onTimer text is echoed from the request and is empty when the request has none.
    answer(call, QString("<userID>42</userID><numOfVisitsRegistered>%1</numOfVisitsRegistered>"
                         "<numOfLinkClicksRegistered>%1</numOfLinkClicksRegistered><onTimer>%2</onTimer>")
                     .arg(QString::number(count), valuesOf(call, "onTimer").value(0)));
}

template <typename Entry>
std::vector<int> idsOf(const std::vector<Entry>& log)
{
    std::vector<int> ids;
    std::ranges::transform(log, std::back_inserter(ids), &Entry::id);
    return ids;
}

class AnalyticsClientTest : public AnalyticsFixture {
protected:
    // The client is a member, so it is already constructed when this body runs and its request for
    // the service description is waiting to be answered. Without this reply no test could see a
    // call go out.
    AnalyticsClientTest()
    {
        QFile description(":/local-server/Service.wsdl");
        EXPECT_TRUE(description.open(QIODevice::ReadOnly));
        http.last("https://example.org/WLWebService_V2/Service.asmx")
            .respond(description.readAll().replace("@ENDPOINT@", "https://example.org/calls"));
    }

    void arriveAt(int stepId) { client.updateAnalytics(get<StepVO>(stepId)); }
    void click(int linkId)
    {
        model.addLinkClickToLog(linkId, "https://example.org/link");
        client.sendLinkClicksLogToWS();
    }
    // The subscription is kept in submissions, because dropping it would silence the callback. The
    // exchange returned stays usable while later requests are made, and several tests rely on
    // that.
    FakeExchange& rate()
    {
        submissions += client.sendRatingSubmissionToWS({}, recordOutcome());
        return http.last();
    }
    QStringList sentIds() const { return valuesOf(http.last(), "id"); }

    // Declared before the client, which is built with it and must be destroyed first.
    FakeHttpClient http{scheduler};
    AnalyticsClient client{model, http, scheduler, {"https://example.org", "account", "secret"}};
};

TEST_F(AnalyticsClientTest, AChangeOfStepSendsTheFinishedVisitsOneSendAtATime)
{
    arriveAt(1);
    FakeExchange& first = http.last();
    EXPECT_THAT(first.request().body.toStdString(),
                HasSubstr(R"(<AuthenticationHeader xmlns="https://example.org/WLWebService_V2/">)"
                          "<username>YWNjb3VudA==</username><password>c2VjcmV0</password>"));
    EXPECT_THAT(valuesOf(first, "appID") + valuesOf(first, "version"), ElementsAre("guide-1", "1.0"));
    // The first send is still unanswered, so visits 2 and 3 are only logged and saved; the last
    // exchange remains the first one.
    arriveAt(2);
    arriveAt(3);
    EXPECT_EQ(&http.last(), &first);
    EXPECT_THAT(savedState.takeCalls(),
                testing::AllOf(testing::SizeIs(3), testing::Each("saveStepVisitsLog")));

    // The server claims 99 visits, but only visit 1 was in this call. The count is limited to what
    // was sent, so the visits logged meanwhile survive.
    answerLog(first, 99);
    EXPECT_THAT(idsOf(model.visitsLog()), ElementsAre(2, 3));
    EXPECT_THAT(savedState.takeCalls(), ElementsAre("saveGlobalInfo", "saveStepVisitsLog"));

    // Leaving step 3 finishes its visit, so 2 and 3 go out together while 4 is open. A count of 1
    // then erases only visit 2, and visit 3 stays to be sent again.
    arriveAt(4);
    EXPECT_THAT(sentIds(), ElementsAre("2", "3"));
    EXPECT_THAT(valuesOf(http.last(), "userID"), ElementsAre("42"));
    answerLog(http.last(), 1);
    EXPECT_THAT(idsOf(model.visitsLog()), ElementsAre(3, 4));
}

TEST_F(AnalyticsClientTest, AnOpenVisitBeforeTheApplicationVisitIsNotErasedInItsPlace)
{
    // Visit 2 comes first in the log, yet only the visit to the start screen is sent. A count of 1
    // must therefore erase the entry that was sent, not simply the front of the log.
    arriveAt(2);
    arriveAt(1);
    EXPECT_THAT(sentIds(), ElementsAre("1"));

    answerLog(http.last(), 1);
    EXPECT_THAT(idsOf(model.visitsLog()), ElementsAre(2));
}

TEST_F(AnalyticsClientTest, TheTimerSendsTheOpenVisitAndKeepsItUntilItIsLeft)
{
    arriveAt(2);
    scheduler.advance(5s);
    arriveAt(3);
    http.last().fail();
    // The failed send is not repeated at once: nine seconds later the last exchange is still the
    // closed one.
    scheduler.advance(9s);
    EXPECT_FALSE(http.last().isOpen());

    // A count of 0 erases nothing, so the next round sends the same two visits. A count of 99
    // erases visit 2 only, since visit 3 was sent while still open and has yet to get its leaving
    // time.
    for (const int registered : {0, 99}) {
        scheduler.advance(10s);
        EXPECT_THAT(sentIds(), ElementsAre("2", "3"));
        answerLog(http.last(), registered);
    }
    EXPECT_THAT(idsOf(model.visitsLog()), ElementsAre(3));

    // Arriving at the end screen closes visit 3 with the current time. After the reply the log is
    // empty and no timer is left, so the end screen adds no visit that would keep the sending
    // alive.
    arriveAt(5);
    EXPECT_THAT(valuesOf(http.last(), "timeStampWhenLeft"),
                ElementsAre(QString::number(scheduler.now().toMSecsSinceEpoch())));
    answerLog(http.last(), 1);
    EXPECT_THAT(model.visitsLog(), IsEmpty());
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(AnalyticsClientTest, LinkClicksWaitOutAFaultAndASendInFlight)
{
    // The fault leaves click 7 in the log, so click 8 takes it along. Click 9 arrives during that
    // send and waits.
    click(7);
    http.last().respond("", 500);
    click(8);
    click(9);
    EXPECT_THAT(sentIds(), ElementsAre("7", "8"));

    // Two clicks were sent, so a count of 3 erases those two. Click 9 goes out with the next
    // change of step, without another click.
    answerLog(http.last(), 3);
    EXPECT_THAT(savedState.takeCalls(), ElementsAre("saveGlobalInfo", "saveLinkClicksLog"));
    arriveAt(2);
    EXPECT_THAT(sentIds(), ElementsAre("9"));
}

TEST_F(AnalyticsClientTest, UserIdZeroErasesTheLogsAndEndsAllSending)
{
    arriveAt(2);
    FakeExchange& lateSuccess = rate();
    FakeExchange& lateFault = rate();
    click(7);
    // Empties the record of saves, so that the check below sees just what the refusal causes.
    savedState.takeCalls();

    // The last exchange is the link click call. Its user id of 0 also settles the two ratings in
    // flight: both report the refusal, although one is answered with a valid id and the other
    // fails.
    answer(http.last(), "<userID>0</userID>");
    answer(lateSuccess, "<userID>42</userID>");
    lateFault.fail();
    EXPECT_THAT(savedState.takeCalls(), ElementsAre("saveStepVisitsLog", "saveLinkClicksLog"));
    EXPECT_THAT(model.linkClicksLog(), IsEmpty());

    const auto requestCount = http.exchanges().size();
    arriveAt(3);
    click(8);
    // This third submission makes no request; its outcome arrives only when the deferred work is
    // run.
    rate();
    scheduler.runDeferred();
    EXPECT_THAT(outcomes, testing::AllOf(testing::SizeIs(3), testing::Each(WEB_SERVICE_SENDING_NOT_ALLOWED)));
    EXPECT_EQ(http.exchanges().size(), requestCount);
    EXPECT_THAT(model.visitsLog(), IsEmpty());
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(AnalyticsClientTest, AReplyWithoutAUserIdIsAFaultAndNotARefusal)
{
    // A missing, empty or non-numeric id must not be read as 0, because 0 ends all sending for
    // good.
    for (const char* fields : {"", "<userID/>", "<userID>none</userID>"}) {
        answer(rate(), fields);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(WEB_SERVICE_FAILED)) << fields;
    }
}

TEST_F(AnalyticsClientTest, AnAbandonedSubmissionStillGoesButItsSuccessIsNobodyElses)
{
    FakeExchange& abandoned = rate();
    // Dropping the subscription silences the callback but does not cancel the request. The late
    // reply still sets the user id, and the outcomes hold nothing but the failure of the current
    // rating.
    submissions.clear();
    FakeExchange& current = rate();

    answer(abandoned, "<userID>42</userID>");
    EXPECT_EQ(model.userID(), 42);
    current.fail();
    EXPECT_THAT(outcomes, ElementsAre(WEB_SERVICE_FAILED));
}

TEST_F(AnalyticsClientTest, WithoutAServerNothingIsRequestedSubmissionsFailAndTheLogsStay)
{
    FakeHttpClient unused(scheduler);
    AnalyticsClient unconfigured(model, unused, scheduler, {});
    unconfigured.updateAnalytics(get<StepVO>(1));
    submissions += unconfigured.sendRatingSubmissionToWS({}, recordOutcome());
    // The failure is delivered through the scheduler and not from within the send call, so it has
    // to be run before the outcome exists.
    scheduler.runDeferred();

    EXPECT_THAT(outcomes, ElementsAre(WEB_SERVICE_FAILED));
    EXPECT_THAT(unused.exchanges(), IsEmpty());
    EXPECT_THAT(idsOf(model.visitsLog()), ElementsAre(1));
}

} // namespace
} // namespace tamo
