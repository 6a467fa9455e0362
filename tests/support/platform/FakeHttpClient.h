#pragma once

#include "core/Timer.h"
#include "platform/http/HttpClient.h"

#include <QMap>
#include <QStringList>

#include <memory>
#include <vector>

namespace tamo {

/// A request that the fake client has taken. Answering one that is no longer open does nothing.
class FakeExchange {
public:
    FakeExchange(Scheduler& scheduler, HttpRequest request, HttpHandlers handlers);

    const HttpRequest& request() const { return m_request; }
    /// Neither finished nor aborted.
    bool isOpen() const { return m_isOpen; }

    /// Lets a part of a successful answer arrive.
    void deliver(const QByteArray& chunk, std::optional<qint64> bytesTotal);
    /// Finishes with the body, or with the rest of it. A status outside 2xx is a failure.
    void respond(const QByteArray& body, int status = 200);
    /// Finishes without an answer.
    void fail(const QString& reason = QStringLiteral("Connection refused"));
    void abort();

private:
    void finish(const HttpResponse& response);

    HttpRequest m_request;
    HttpHandlers m_handlers;
    std::optional<Timer> m_silence;
    qint64 m_bytesLoaded = 0;
    QByteArray m_body;
    bool m_isOpen = true;
};

/// A network that the test plays. A request stays open, or times out, unless the test answers it or a
/// responder does so when the scheduler next runs its deferred calls.
class FakeHttpClient final : public HttpClient {
public:
    using Responder = std::function<void(FakeExchange&)>;
    using Files = QMap<QString, QByteArray>;

    explicit FakeHttpClient(Scheduler& scheduler);

    Subscription send(const HttpRequest& request, HttpHandlers handlers) override;

    /// Hands the responder every later request whose address, without its query, contains the text.
    /// The latest responder that fits is the only one asked.
    void respondTo(const QString& text, Responder responder);
    /// Leaves the later requests whose address contains the text to the test.
    void hold(const QString& text);
    /// Answers with the files by their relative names, and with 404 for anything else in the folder.
    void serveFolder(const QUrl& folder, Files files);

    /// Every request so far, in order.
    const std::vector<std::shared_ptr<FakeExchange>>& exchanges() const { return m_exchanges; }
    /// The latest request whose address contains the text. Throws when there is none.
    FakeExchange& last(const QString& text = {}) const;
    /// The file names of all requests so far, and of those still open.
    QStringList requestedFiles() const;
    QStringList openFiles() const;
    /// Drops the requests that are over from the record, so that a long run does not grow with it.
    void forgetFinished();

private:
    Scheduler& m_scheduler;
    std::vector<std::pair<QString, Responder>> m_responders;
    std::vector<std::shared_ptr<FakeExchange>> m_exchanges;
    Subscriptions m_answers;
};

} // namespace tamo
