#pragma once

#include "platform/http/HttpClient.h"
#include "platform/http/PathResolver.h"

#include <chrono>
#include <functional>

namespace tamo {

/// Fetches one file of a project by its path, and tries again when that fails.
class Fetcher {
public:
    static constexpr int DEFAULT_MAX_TRIES = 3;
    /// A try fails after this long without a byte.
    static constexpr std::chrono::seconds TIMEOUT{15};

    using ResultHandler = std::function<void(const Result<QByteArray>&)>;
    using ProgressHandler = std::function<void(const HttpProgress&)>;

    Fetcher(HttpClient& http, PathResolver paths);

    QUrl urlOf(const QString& path) const { return m_paths.toUrl(path); }
    /// Names the file in a message: where it really lies, without a password that its address may hold.
    QString displayNameOf(const QString& path) const;

    /// No handler is called inside this call. The error is that of the last try.
    Subscription fetch(const QString& path, ResultHandler onResult, int maxTries = DEFAULT_MAX_TRIES,
                       ProgressHandler onProgress = {}) const;

private:
    HttpClient& m_http;
    PathResolver m_paths;
};

} // namespace tamo
