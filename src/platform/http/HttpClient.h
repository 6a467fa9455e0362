#pragma once

#include "core/Result.h"
#include "core/Scheduler.h"
#include "core/Subscription.h"

#include <QByteArray>
#include <QMap>
#include <QUrl>

#include <functional>
#include <optional>

namespace tamo {

using HttpHeaders = QMap<QByteArray, QByteArray>;

struct HttpRequest {
    enum class Method { Get, Post };

    /// An http(s) address or, to get it, a local file.
    QUrl address;
    Method method = Method::Get;
    /// A post names its "Content-Type" here.
    HttpHeaders headers;
    QByteArray body;
    /// The request fails when nothing has arrived for this long. Without it, it waits for ever.
    std::optional<Milliseconds> timeout;
};

struct HttpProgress {
    qint64 bytesLoaded = 0;
    /// None while the size of the body is not known.
    std::optional<qint64> bytesTotal;
};

struct HttpResponse {
    /// 200 also for a local file that was read, 0 when no answer came.
    int status = 0;
    /// What has arrived, also with an error status, apart from what went to `onChunk`.
    QByteArray body;
    /// Set for every failure: no answer, a status outside 2xx, a body that was cut off.
    std::optional<Error> error;
};

/// Each handler may be left out.
struct HttpHandlers {
    /// The last call, made exactly once unless the request is aborted.
    std::function<void(const HttpResponse&)> onFinished;
    std::function<void(const HttpProgress&)> onProgress;
    /// Takes the body of a successful answer piece by piece. The progress includes the piece.
    std::function<void(const QByteArray& chunk, const HttpProgress&)> onChunk;
};

/// Fetches from and posts to the network, and reads local files the same way.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// No handler is called inside this call. Ending the subscription aborts the request in silence.
    virtual Subscription send(const HttpRequest& request, HttpHandlers handlers) = 0;
};

} // namespace tamo
