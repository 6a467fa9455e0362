/*
 * Fetches a file over the HTTP client and repeats the request on error until the tries are used
 * up. Each call makes a Fetch object that holds the handlers and the current exchange; conclude()
 * either starts the next try or passes on the outcome. Intermediate errors are not reported.
 */
#include "platform/downloads/Fetcher.h"

#include <QLoggingCategory>

#include <memory>
#include <utility>

namespace tamo {

namespace {

Q_LOGGING_CATEGORY(lcDownloads, "tamo.downloads", QtInfoMsg)

struct Fetch : std::enable_shared_from_this<Fetch> {
    Fetch(HttpClient& http, QUrl address, int maxTries)
        : http(http)
        , address(std::move(address))
        , triesLeft(maxTries)
    {
    }

    void tryOnce()
    {
        --triesLeft;
        // The handler holds a plain pointer, since a shared one stored in the Fetch's own exchange
        // would keep the Fetch alive in a cycle.
        exchange = http.send({.address = address, .timeout = Fetcher::TIMEOUT},
                             {std::bind_front(&Fetch::conclude, this), onProgress});
    }

    void conclude(const HttpResponse& response)
    {
        // The handler may end the subscription that owns this.
        const auto self = shared_from_this();
        if (!response.error) {
            onResult(response.body);
        } else if (triesLeft > 0) {
            tryOnce();
        } else {
            qCDebug(lcDownloads) << address.toDisplayString() << "failed:" << response.error->text;
            onResult(*response.error);
        }
    }

    HttpClient& http;
    QUrl address;
    int triesLeft;
    Fetcher::ResultHandler onResult;
    Fetcher::ProgressHandler onProgress;
    Subscription exchange;
};

} // namespace

Fetcher::Fetcher(HttpClient& http, PathResolver paths)
    : m_http(http)
    , m_paths(std::move(paths))
{
}

QString Fetcher::displayNameOf(const QString& path) const
{
    const QUrl address = urlOf(path);
    if (address.isLocalFile())
        return address.toLocalFile();
    return address.isValid() ? address.toDisplayString() : QStringLiteral("an invalid address");
}

Subscription Fetcher::fetch(const QString& path, ResultHandler onResult, int maxTries,
                            ProgressHandler onProgress) const
{
    const auto fetch = std::make_shared<Fetch>(m_http, urlOf(path), maxTries);
    fetch->onResult = std::move(onResult);
    fetch->onProgress = std::move(onProgress);
    // Both handlers must be in place by now, because tryOnce() hands a copy of onProgress to the
    // request.
    fetch->tryOnce();
    // This capture is what keeps the Fetch alive once the function returns. Cancelling reaches
    // whichever try is under way.
    return Subscription([fetch] { fetch->exchange.cancel(); });
}

} // namespace tamo
