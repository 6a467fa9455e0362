/*
 * Plays the server for code that sends HTTP requests, with no network. send() records an exchange
 * and looks for a responder whose text occurs in the address; if one fits, it answers through the
 * scheduler, otherwise the exchange stays open until the test answers it by way of last(). An
 * exchange finishes at most once, and aborting it ends it without a word to its handlers.
 */
#include "support/platform/FakeHttpClient.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tamo {

namespace {

QString plainText(const QUrl& address)
{
    // The query is dropped and the path is decoded, so a file is matched as "my file.png" even
    // when the address has "my%20file.png".
    return address.toString(QUrl::RemovePath | QUrl::RemoveQuery) + address.path();
}

} // namespace

FakeExchange::FakeExchange(Scheduler& scheduler, HttpRequest request, HttpHandlers handlers)
    : m_request(std::move(request))
    , m_handlers(std::move(handlers))
{
    // The limit is on silence, not on the whole exchange: each chunk that arrives starts the wait
    // again.
    if (m_request.timeout) {
        m_silence.emplace(scheduler, *m_request.timeout, [this] { fail("No answer came in time"); });
        m_silence->start();
    }
}

void FakeExchange::deliver(const QByteArray& chunk, std::optional<qint64> bytesTotal)
{
    if (!m_isOpen || chunk.isEmpty())
        return;
    if (m_silence)
        m_silence->restart();
    m_bytesLoaded += chunk.size();
    const HttpProgress progress{m_bytesLoaded, bytesTotal};
    // A chunk goes either to the handler or into the body, so with onChunk set the final response
    // has an empty body.
    if (m_handlers.onChunk)
        m_handlers.onChunk(chunk, progress);
    else
        m_body += chunk;
    // The chunk handler may have aborted the exchange, so this is asked again.
    if (m_isOpen && m_handlers.onProgress)
        m_handlers.onProgress(progress);
}

void FakeExchange::respond(const QByteArray& body, int status)
{
    // Any status outside 200 to 299 is an error, and its body comes with the response without
    // passing through deliver().
    if (status / 100 != 2) {
        finish({status, body, Error{QStringLiteral("The server answered %1").arg(status)}});
        return;
    }
    // After 3 bytes delivered earlier, a body of 5 makes the total 8.
    deliver(body, m_bytesLoaded + body.size());
    finish({status, std::move(m_body)});
}

void FakeExchange::fail(const QString& reason)
{
    finish({.error = Error{reason}});
}

void FakeExchange::abort()
{
    m_isOpen = false;
    if (m_silence)
        m_silence->stop();
}

void FakeExchange::finish(const HttpResponse& response)
{
    if (!m_isOpen)
        return;
    // Closing comes first, so a handler that answers or fails this exchange again has no effect.
    abort();
    if (m_handlers.onFinished)
        m_handlers.onFinished(response);
}

FakeHttpClient::FakeHttpClient(Scheduler& scheduler)
    : m_scheduler(scheduler)
{
}

Subscription FakeHttpClient::send(const HttpRequest& request, HttpHandlers handlers)
{
    const auto exchange = std::make_shared<FakeExchange>(m_scheduler, request, std::move(handlers));
    m_exchanges.push_back(exchange);

    const QString address = plainText(request.address);
    // The search runs backwards, so a responder added later outranks an earlier one that also
    // fits.
    const auto fit = std::find_if(m_responders.rbegin(), m_responders.rend(),
                                  [&](const auto& entry) { return address.contains(entry.first); });
    // The answer is deferred so that the caller has its subscription before any handler runs.
    if (fit != m_responders.rend())
        m_answers += m_scheduler.defer([exchange, responder = fit->second] { responder(*exchange); });
    return Subscription([exchange] { exchange->abort(); });
}

void FakeHttpClient::respondTo(const QString& text, Responder responder)
{
    m_responders.emplace_back(text, std::move(responder));
}

void FakeHttpClient::hold(const QString& text)
{
    // Doing nothing still counts as a fit, which keeps an earlier responder from answering.
    respondTo(text, [](FakeExchange&) {});
}

void FakeHttpClient::serveFolder(const QUrl& folder, Files files)
{
    // Exactly one slash ends the prefix, so "/guide" and "/guide/" serve the same files and
    // "/guide2/" is not matched.
    const QString prefix = plainText(folder.adjusted(QUrl::StripTrailingSlash)) + u'/';
    respondTo(prefix, [prefix, shared = std::make_shared<Files>(std::move(files))](FakeExchange& exchange) {
        const QString name = plainText(exchange.request().address).mid(prefix.size());
        // An unknown name is answered with 404, which respond() turns into an error.
        exchange.respond(shared->value(name), shared->contains(name) ? 200 : 404);
    });
}

FakeExchange& FakeHttpClient::last(const QString& text) const
{
    // The newest match wins, whether or not it is still open.
    const auto found = std::find_if(m_exchanges.rbegin(), m_exchanges.rend(), [&](const auto& exchange) {
        return plainText(exchange->request().address).contains(text);
    });
    if (found == m_exchanges.rend())
        throw std::out_of_range("Nothing like \"" + text.toStdString() + "\" was requested");
    return **found;
}

QStringList FakeHttpClient::requestedFiles() const
{
    QStringList names;
    // Only the last part of the path is listed, once for each request, so repeats show.
    for (const auto& exchange : m_exchanges)
        names += exchange->request().address.fileName();
    return names;
}

QStringList FakeHttpClient::openFiles() const
{
    QStringList names;
    for (const auto& exchange : m_exchanges) {
        if (exchange->isOpen())
            names += exchange->request().address.fileName();
    }
    return names;
}

void FakeHttpClient::forgetFinished()
{
    // Forgotten exchanges also vanish from last() and requestedFiles().
    std::erase_if(m_exchanges, [](const auto& exchange) { return !exchange->isOpen(); });
}

} // namespace tamo
