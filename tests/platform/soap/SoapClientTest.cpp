/*
 * Drives SoapClient with a fake HTTP client and a manual clock, while the tests play both the
 * service description and the replies. The client asks for the description when it is built, and
 * calls made before it arrives wait for it. Each request is then laid out as the description says,
 * and each call adds its value or "failed" to results. http.last() moves on with every request, so
 * a test has to answer an exchange, or keep a reference to it, before it causes the next.
 */
#include "platform/soap/SoapClient.h"

#include "support/core/ManualScheduler.h"
#include "support/platform/FakeHttpClient.h"

#include <QFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace tamo {
namespace {

QByteArray shopDescription()
{
    QFile file(SHOP_DESCRIPTION);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The prefix here is e while the client itself writes soap, so a reply has to be recognised by its
// namespace and not by its prefix.
QByteArray inEnvelope(const QByteArray& body)
{
    return "<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'><e:Body>" + body
           + "</e:Body></e:Envelope>";
}

// The namespace is bound to s and not made the default, so receipt content without a prefix is in
// no namespace.
QByteArray orderReply(const QByteArray& receipt)
{
    return inEnvelope("<s:OrderReply xmlns:s='urn:shop'><s:receipt>" + receipt
                      + "</s:receipt></s:OrderReply>");
}

/// A client of the shop, and what its calls came to.
struct Shop {
    void call(const QString& operation, const QVariantList& arguments = {})
    {
        // Results are added in the order in which the calls end, not the order in which they were
        // made. A failure adds an entry too, so the length of the list shows how many callbacks
        // ran.
        calls += client.call(operation, arguments, [this](const Result<QVariant>& result) {
            results.push_back(result ? *result : QVariant("failed"));
        });
    }
    void describe(const QByteArray& description = shopDescription())
    {
        http.last("wsdl").respond(description);
    }
    std::string sent() const { return http.last().request().body.toStdString(); }

    ManualScheduler scheduler;
    FakeHttpClient http{scheduler};
    // The closing 5 s is the time limit; tests advance the clock by as much to make an unanswered
    // call fail.
    SoapClient client{
        http, scheduler, {QUrl("https://shop.example/wsdl"), {{"urn:door", "Key"}, {{"word", "a<b"}}}, 5s}};
    QVariantList results;
    Subscriptions calls;
};

// A fixture test inherits one shop, while the description test below builds a fresh one for each
// case.
class SoapClientTest : public testing::Test, public Shop {};

TEST_F(SoapClientTest, TheDescriptionDecidesWhereACallGoesAndHowItIsLaidOut)
{
    // 03:04:05.006 at one hour ahead of UTC, so the request has to say 02:04:05.006Z.
    const QDateTime added({2020, 1, 2}, {3, 4, 5, 6}, Qt::OffsetFromUTC, 3600);
    // QVariantMap sorts its keys, which puts added before title. The request has title first, so
    // the order comes from the description, and unknown is left out.
    const QVariantMap tea{{"added", added}, {"amount", 1577934245006LL}, {"title", "Tea"}, {"unknown", true}};
    // The missing title is written empty, the empty amount becomes 0, the list becomes one tag
    // element per entry, and the missing added is omitted.
    const QVariantMap cup{{"amount", ""}, {"tag", QVariantList{"a", "b"}}};
    call("order", {QVariantList{tea, cup}, 7});
    describe();

    const HttpRequest& request = http.last().request();
    EXPECT_EQ(request.address, QUrl("https://till.example/counter"));
    EXPECT_EQ(request.method, HttpRequest::Method::Post);
    EXPECT_EQ(request.headers, (HttpHeaders{{"Content-Type", "text/xml; charset=utf-8"},
                                            {"SOAPAction", "\"urn:shop#order\""}}));
    EXPECT_THAT(sent(),
                HasSubstr(R"(<soap:Header><Key xmlns="urn:door"><word>a&lt;b</word></Key></soap:Header>)"
                          R"(<soap:Body><Order xmlns="urn:shop"><basket>)"
                          R"(<line xmlns=""><title>Tea</title><amount>1577934245006</amount>)"
                          R"(<added xmlns="urn:goods">2020-01-02T02:04:05.006Z</added></line>)"
                          R"(<line xmlns=""><title></title><amount>0</amount>)"
                          R"(<tag xmlns="urn:goods">a</tag><tag xmlns="urn:goods">b</tag></line>)"
                          R"(</basket><customer>7</customer><gift xsi:nil="true"/></Order></soap:Body>)"));

    // The same value is written as a bare date here, in an element called Day and not isOpen.
    call("isOpen", {added});
    EXPECT_THAT(sent(), HasSubstr(R"(<soap:Body><Day xmlns="urn:shop">2020-01-02</Day></soap:Body>)"));
}

TEST_F(SoapClientTest, TextKeepsItsLineEndsAndLosesOnlyWhatXmlCannotCarry)
{
    describe();
    // The two surrogates stand low before high and so form no pair, unlike those of the emoji,
    // which has to survive. At the end of the text the high one has nothing after it at all.
    const QString unfit = u"\x01\x0B"_s + QChar(0) + QChar(0xFFFF) + QChar(0xDC00) + QChar(0xD800);
    call("order", {QVariant(), 1, u"<&]]>\r\n\tשלום😀"_s + unfit + u"."_s + unfit});

    // An XML parser turns a bare carriage return into a line feed, so it has to be sent as a
    // character reference.
    EXPECT_THAT(sent(), HasSubstr("<note>&lt;&amp;]]&gt;&#13;\n\tשלום😀.</note>"));
}

TEST_F(SoapClientTest, EachCallGetsTheResultOfItsOwnReplyUnlessItWasCancelled)
{
    describe();
    call("order");
    FakeExchange& first = http.last();
    call("isOpen");
    FakeExchange& second = http.last();
    client.call("order", {}, [](const auto&) { ADD_FAILURE(); }).cancel();
    EXPECT_FALSE(http.last().isOpen());

    // The replies come in the opposite order to the calls, so a mix-up between the two would show.
    second.respond(inEnvelope("<Open xmlns='urn:shop'>true</Open>"));
    first.respond(orderReply("<s:number>5</s:number><line>a&amp;b</line><line><![CDATA[<c>]]></line>"));

    // An element that occurs once becomes a plain value and a repeated one a list; keys are local
    // names, with or without a namespace.
    EXPECT_THAT(results,
                ElementsAre("true", QVariantMap{{"number", "5"}, {"line", QVariantList{"a&b", "<c>"}}}));
}

TEST_F(SoapClientTest, AnythingButTheOperationsResultIsAFailure)
{
    // The nested reply is well-formed but 100,000 elements deep, so reading it must not exhaust
    // the stack. The 503 carries a body that would be a valid result with status 200.
    const std::pair<QByteArray, int> replies[] = {
        {"", 200},
        {"<html>Sign in to this network</html>", 200},
        {orderReply("5").chopped(5), 200},
        {orderReply("5"), 503},
        {orderReply("<a>"_ba.repeated(100'000) + "</a>"_ba.repeated(100'000)), 200},
        {inEnvelope("<e:Fault><faultstring>No</faultstring></e:Fault>"), 200},
        {inEnvelope("<Open xmlns='urn:shop'>true</Open>"), 200},
        {inEnvelope("<OrderReply xmlns='urn:other'><receipt>5</receipt></OrderReply>"), 200},
        {inEnvelope("<OrderReply xmlns='urn:shop'/>"), 200},
    };
    describe();
    for (const auto& [body, status] : replies) {
        call("order");
        http.last().respond(body, status);
        // The exchange empties results for the next round, and ElementsAre demands exactly one
        // callback per call.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre("failed")) << body.left(200).toStdString();
    }

    call("order");
    scheduler.advance(5s);
    EXPECT_THAT(results, ElementsAre("failed"));
}

TEST_F(SoapClientTest, ADescriptionThatFailedIsFetchedAgainByTheNextCall)
{
    // Both calls wait for the same description, so one failed request fails them both.
    call("order");
    call("order");
    http.last().fail();
    scheduler.runDeferred();
    EXPECT_THAT(results, ElementsAre("failed", "failed"));

    call("order");
    describe();
    http.last().respond(orderReply("5"));
    EXPECT_THAT(results, ElementsAre("failed", "failed", "5"));
    // The second wsdl request comes from the third call; the two failed calls never reached the
    // counter.
    EXPECT_THAT(http.requestedFiles(), ElementsAre("wsdl", "wsdl", "counter"));
}

TEST(SoapDescriptionTest, ACallThatTheDescriptionCannotCarryFailsWithoutBeingSent)
{
    // Each pair spoils one place that order depends on, such as a referenced name, the style or
    // the address. The line break in the action would start a new header line if it were sent.
    const std::pair<const char*, const char*> changes[] = {
        {"</definitions>", ""},
        {R"(operation name="order")", R"(operation name="other")"},
        {R"(style="document")", R"(style="rpc")"},
        {"https://till.example/counter", "file:///etc/passwd"},
        {"urn:shop#order", "a&#13;&#10;Cookie: b"},
        {R"(name="Order")", R"(name="Other")"},
        {R"(name="orderIn")", R"(name="other")"},
        {R"(type="goods:Basket")", R"(type="goods:Thing")"},
        {R"(name="line" type="goods:Item")", R"(name="line" type="goods:Missing")"},
        {R"(name="customer" type="goods:Count")", R"(name="customer" type="goods:Thing")"},
    };
    for (const auto& [from, to] : changes) {
        SCOPED_TRACE(from);
        Shop shop;
        shop.describe(shopDescription().replace(from, to));
        shop.call("order", {QVariantList{QVariantMap{{"title", "Tea"}}}, 7});
        // The failure is not reported from inside call() but once the scheduler runs.
        EXPECT_TRUE(shop.results.isEmpty());

        shop.scheduler.advance(5s);
        EXPECT_THAT(shop.results, ElementsAre("failed"));
        EXPECT_THAT(shop.http.requestedFiles(), testing::Each("wsdl"));
    }
}

TEST_F(SoapClientTest, TypesThatDeriveFromThemselvesAreWrittenOnce)
{
    // The new bases lead types back to themselves, so a walk up the chain needs a stop, and amount
    // must still appear once.
    describe(shopDescription()
                 .replace(R"(base="goods:Thing")", R"(base="goods:Item")")
                 .replace(R"(base="int")", R"(base="goods:Count")"));
    call("order", {QVariantList{QVariantMap{{"amount", 2}}}, 7});

    EXPECT_THAT(sent(), HasSubstr(R"(<basket><line xmlns=""><amount>2</amount></line></basket>)"));
}

} // namespace
} // namespace tamo
