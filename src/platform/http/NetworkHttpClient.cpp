/*
 * Carries out HTTP requests and reads of local files through Qt's network manager. Each send
 * starts a reply and attaches an Exchange to it, which turns the reply's signals into handler
 * calls. Arriving data passes through read, which hands it on or gathers it; the end comes from
 * complete or from the silence timer, both by way of finish. The subscription and finish share
 * abort, whose flag m_isOver lets a request end only once.
 */
#include "platform/http/NetworkHttpClient.h"

#include "core/Timer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <utility>

namespace tamo {

namespace {

constexpr int STATUS_OK = 200;

bool isSuccess(int status)
{
    return status / 100 == 2;
}

/// One request under way. It goes with its reply, after the event, so a handler may abort it.
class Exchange final : public QObject {
public:
    Exchange(QNetworkReply& reply, Scheduler& scheduler, std::optional<Milliseconds> timeout,
             HttpHandlers handlers)
        : QObject(&reply)
        , m_reply(reply)
        , m_handlers(std::move(handlers))
    {
        connect(&reply, &QNetworkReply::readyRead, this, &Exchange::read);
        connect(&reply, &QNetworkReply::finished, this, &Exchange::complete);
        if (timeout) {
            // The timer starts with the request, so it also covers the wait for the first byte.
            m_silence.emplace(scheduler, *timeout, [this] { finish(Error{"No answer came in time"}); });
            m_silence->start();
        }
    }

    void abort()
    {
        // Makes later calls harmless, such as a handler ending its subscription after finish has
        // already come through here.
        if (std::exchange(m_isOver, true))
            return;
        if (m_silence)
            m_silence->stop();
        // Must precede the abort below: QNetworkReply::abort emits finished, which would lead
        // through complete to the handlers.
        m_reply.disconnect(this);
        if (m_reply.isRunning() && m_reply.error() == QNetworkReply::NoError)
            m_reply.abort();
        // The reply owns this object and may be in the middle of emitting a signal, so deleting it
        // at once would pull both away from under the running call.
        m_reply.deleteLater();
    }

private:
    int status() const
    {
        if (m_reply.request().url().isLocalFile())
            return m_reply.error() == QNetworkReply::NoError ? STATUS_OK : 0;
        return m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    void read()
    {
        // The call from complete often finds nothing left. It must not report progress without a
        // new piece.
        if (!m_reply.isReadable() || m_reply.bytesAvailable() == 0)
            return;
        // Every piece starts the wait anew, so the timeout limits a pause and not the whole
        // transfer.
        if (m_silence)
            m_silence->restart();

        const QByteArray chunk = m_reply.readAll();
        m_progress.bytesLoaded += chunk.size();
        if (const QVariant length = m_reply.header(QNetworkRequest::ContentLengthHeader); length.isValid())
            m_progress.bytesTotal = length.toLongLong();

        // The body of an error answer never reaches onChunk; it is gathered for the response
        // instead. A successful body that went to onChunk leaves the response's body empty.
        const bool isWanted = isSuccess(status());
        if (isWanted && m_handlers.onChunk)
            m_handlers.onChunk(chunk, m_progress);
        else
            m_body += chunk;
        // The onChunk call just above may have aborted the request, and after that no handler may
        // be called.
        if (isWanted && m_handlers.onProgress && !m_isOver)
            m_handlers.onProgress(m_progress);
    }

    std::optional<Error> failure() const
    {
        // The status is looked at first because Qt reports an error for a 404 too, and the
        // server's answer says more. A status such as 304 comes without a Qt error and still
        // counts as a failure.
        if (status() >= 400 || (m_reply.error() == QNetworkReply::NoError && !isSuccess(status()))) {
            // HTTP/2 sends no reason phrase; trimming then removes the space left after the
            // number.
            const QString reason = m_reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            return Error{QStringLiteral("The server answered %1 %2").arg(status()).arg(reason).trimmed()};
        }
        if (m_reply.error() == QNetworkReply::NoError)
            return std::nullopt;
        if (isSuccess(status()))
            return Error{"The answer was cut off"};
        // Qt's text for a local file repeats the path before the reason.
        return Error{m_reply.errorString().section(": ", m_reply.request().url().isLocalFile() ? -1 : 0)};
    }

    void complete()
    {
        // Fetches what is left before the result is judged. A handler called from here may abort,
        // and then finish must not run.
        read();
        if (!m_isOver)
            finish(failure());
    }

    void finish(std::optional<Error> error)
    {
        // Growing piece by piece leaves spare room, which whoever keeps the body would keep as well.
        m_body.squeeze();
        // Built before the abort, while the reply still tells the status of the exchange as it
        // ended.
        const HttpResponse response{status(), std::move(m_body), std::move(error)};
        abort();
        if (m_handlers.onFinished)
            m_handlers.onFinished(response);
    }

    QNetworkReply& m_reply;
    HttpHandlers m_handlers;
    std::optional<Timer> m_silence;
    HttpProgress m_progress;
    QByteArray m_body;
    bool m_isOver = false;
};

} // namespace

NetworkHttpClient::NetworkHttpClient(Scheduler& scheduler)
    : m_scheduler(scheduler)
{
}

// Defined here because the unique_ptr needs the complete QNetworkAccessManager, which the header
// only declares.
NetworkHttpClient::~NetworkHttpClient() = default;

Subscription NetworkHttpClient::send(const HttpRequest& request, HttpHandlers handlers)
{
    QNetworkRequest networkRequest(request.address);
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        networkRequest.setRawHeader(name, value);

    QNetworkReply* reply = request.method == HttpRequest::Method::Post
                               ? network().post(networkRequest, request.body)
                               : network().get(networkRequest);
    // The pointer turns null when the reply takes the exchange with it, so a subscription that
    // outlives its request ends without effect.
    const QPointer exchange = new Exchange(*reply, m_scheduler, request.timeout, std::move(handlers));
    return Subscription([exchange] {
        if (exchange)
            exchange->abort();
    });
}

QNetworkAccessManager& NetworkHttpClient::network()
{
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return *m_network;
}

} // namespace tamo
