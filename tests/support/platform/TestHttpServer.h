#pragma once

#include "local-server/LoopbackHttpServer.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace tamo {

/// A real HTTP server on the loopback interface. It runs on the test's own event loop, see waitUntil().
class TestHttpServer final : public LoopbackHttpServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    TestHttpServer();

    /// Serves the directory's files for the paths that have no handler. Anything else is answered with 404.
    void serveFolder(const QString& directory) { m_directory = directory; }
    void handle(const QString& path, Handler handler) { m_handlers.insert(path, std::move(handler)); }
    void serve(const QString& path, const Reply& reply);

    const std::vector<Request>& requests() const { return m_requests; }
    QStringList requestedPaths() const;

private:
    Reply replyTo(const Request& request) override;

    QString m_directory;
    QMap<QString, Handler> m_handlers;
    std::vector<Request> m_requests;
};

} // namespace tamo
