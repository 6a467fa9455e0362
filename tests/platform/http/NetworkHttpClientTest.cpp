/*
 * Sends requests to a test server, a local file and a TLS server, and checks the one answer each
 * of them ends in. The fixture's send() starts a request and stores its answer in a member,
 * awaitResponse() waits for that member to be filled, and fetch() does both. Bytes travel in real
 * time, while timeouts run on a manual clock that moves when a test advances it.
 */
#include "platform/http/NetworkHttpClient.h"

#include "support/core/ManualScheduler.h"
#include "support/core/RealTime.h"
#include "support/platform/TestHttpServer.h"

#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryFile>

#include <gmock/gmock.h>

namespace tamo {
namespace {

using namespace std::chrono_literals;

class NetworkHttpClientTest : public testing::Test {
protected:
    // Puts its own onFinished into the handlers, so a test passes just onChunk or onProgress. The
    // old answer is cleared first, or awaitResponse() would return at once with the answer to the
    // previous request.
    void send(const HttpRequest& request, HttpHandlers handlers = {})
    {
        response.reset();
        handlers.onFinished = [this](const HttpResponse& finished) { response = finished; };
        subscription = client.send(request, std::move(handlers));
        // The caller holds no subscription until send() has returned, so an answer from inside the
        // call could not be cancelled.
        EXPECT_FALSE(response) << "answered inside the call";
    }

    HttpResponse awaitResponse()
    {
        EXPECT_TRUE(waitUntil([this] { return response.has_value(); }));
        return response.value();
    }

    HttpResponse fetch(const HttpRequest& request)
    {
        send(request);
        return awaitResponse();
    }

    // The client is built on the scheduler, so the scheduler has to be declared first. Members are
    // destroyed in reverse, so the subscription goes before the client.
    ManualScheduler scheduler;
    TestHttpServer server;
    NetworkHttpClient client{scheduler};
    std::optional<HttpResponse> response;
    Subscription subscription;
};

TEST_F(NetworkHttpClientTest, PostsAndKeepsTheBodyOfAnErrorAnswer)
{
    server.serve("/service", {.body = "<fault/>", .status = 500});

    const HttpResponse answer =
        fetch({server.url("/service"), HttpRequest::Method::Post, {{"Content-Type", "text/xml"}}, "<call/>"});

    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.body, "<fault/>");
    EXPECT_EQ(answer.error.value().text, "The server answered 500");
    const TestHttpServer::Request& request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.value("content-type"), "text/xml");
    EXPECT_EQ(request.body, "<call/>");
}

TEST_F(NetworkHttpClientTest, ReadsALocalFileButNoServerCanRedirectToIt)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("private");
    file.close();
    const QUrl address = QUrl::fromLocalFile(file.fileName());
    server.serve("/moved", {.status = 302, .headers = {{"Location", "/here"}}});
    server.serve("/here", {.body = "public"});
    // The same client can read this file when asked directly, so the empty body for the trap comes
    // from the refused redirect and not from an unreadable file.
    server.serve("/trap", {.status = 302, .headers = {{"Location", address.toEncoded()}}});

    EXPECT_EQ(fetch({address}).body, "private");
    EXPECT_FALSE(response->error);
    EXPECT_EQ(fetch({server.url("/moved")}).body, "public");
    EXPECT_EQ(fetch({server.url("/trap")}).body, "");
    EXPECT_TRUE(response->error);

    file.remove();
    EXPECT_EQ(fetch({address}).error.value().text, "No such file or directory");
}

TEST_F(NetworkHttpClientTest, RefusesAServerWhoseCertificateIsNotTrusted)
{
    QFile pem(TAMO_UNTRUSTED_CERTIFICATE);
    ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
    const QByteArray certificateAndKey = pem.readAll();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(certificateAndKey));
    configuration.setPrivateKey(QSslKey(certificateAndKey, QSsl::Rsa));
    QSslServer untrusted;
    untrusted.setSslConfiguration(configuration);
    // Status 0 alone would also fit a server that was never reached; the flag shows that the
    // connection got as far as the handshake.
    bool hasShakenHands = false;
    QObject::connect(&untrusted, &QSslServer::startedEncryptionHandshake, [&] { hasShakenHands = true; });
    ASSERT_TRUE(untrusted.listen(QHostAddress::LocalHost));

    const HttpResponse answer =
        fetch({QUrl(QString("https://127.0.0.1:%1/guide").arg(untrusted.serverPort()))});

    EXPECT_TRUE(hasShakenHands);
    EXPECT_EQ(answer.status, 0);
    EXPECT_THAT(answer.error.value().text.toStdString(), testing::HasSubstr("self-signed"));
}

TEST_F(NetworkHttpClientTest, HandsOverChunksAsTheyArriveAndFailsWhenTheyAreCutOff)
{
    server.serve("/video", {.body = "0123456789", .stallAfter = 4});
    for (const auto ending : {&TestHttpServer::resume, &TestHttpServer::drop}) {
        QByteArray received;
        send({server.url("/video")}, {.onChunk = [&](const QByteArray& chunk, const HttpProgress& progress) {
                 received += chunk;
                 // The chunk is added to received first, so bytesLoaded has to include it: 4 of 10
                 // once "0123" is in.
                 EXPECT_EQ(progress.bytesLoaded, received.size());
                 EXPECT_EQ(progress.bytesTotal, 10);
             }});
        // Waiting here puts the ending in the middle of the body, after the first bytes were
        // handed over.
        ASSERT_TRUE(waitUntil([&] { return received == "0123"; }));

        (server.*ending)();

        const bool isWhole = ending == &TestHttpServer::resume;
        // The request is over after this wait, before received, which the handler holds by
        // reference, goes out of scope.
        EXPECT_EQ(awaitResponse().error.has_value(), !isWhole);
        EXPECT_EQ(received, isWhole ? "0123456789" : "0123");
    }
}

TEST_F(NetworkHttpClientTest, TimesOutAfterASilenceSinceTheLastBytes)
{
    server.serve("/slow", {.body = "0123456789", .stallAfter = 4});
    bool hasProgressed = false;
    send({.address = server.url("/slow"), .timeout = 10s},
         {.onProgress = [&](const HttpProgress&) { hasProgressed = true; }});
    scheduler.advance(9s);
    // The bytes must be in before the clock moves on. They start the 10 s again, so 9 s + 9 s
    // passes without a timeout and one more second completes the silence.
    ASSERT_TRUE(waitUntil([&] { return hasProgressed; }));

    scheduler.advance(9s);
    EXPECT_FALSE(response);
    scheduler.advance(1s);
    EXPECT_EQ(response.value().error.value().text, "No answer came in time");
}

TEST_F(NetworkHttpClientTest, SaysNothingMoreOnceAbortedFromAHandler)
{
    server.serve("/file", {.body = "whole"});
    bool isAborted = false;
    Subscription aborted;
    const auto abort = [&](auto&&...) {
        aborted.cancel();
        isAborted = true;
    };
    const auto fail = [](auto&&...) { ADD_FAILURE() << "called after the abort"; };
    // The handlers are filled by position: the third aborts, and the first two fail the test if
    // they are called at all.
    aborted = client.send({.address = server.url("/file"), .timeout = 1s}, {fail, fail, abort});

    ASSERT_TRUE(waitUntil([&] { return isAborted; }));
    EXPECT_EQ(fetch({server.url("/file")}).body, "whole");
    // Idle means that the 1 s timeout of the aborted request was taken back as well.
    EXPECT_TRUE(scheduler.isIdle());
}

} // namespace
} // namespace tamo
