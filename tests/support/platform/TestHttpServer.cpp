/*
 * Records each request, then answers it from the handler for its path or else from a file in the
 * served folder. The constructor already listens, and throws if it cannot.
 */
#include "support/platform/TestHttpServer.h"

#include <QFile>

#include <stdexcept>

namespace tamo {

TestHttpServer::TestHttpServer()
{
    if (const Result<> listening = listen(); !listening)
        throw std::runtime_error(listening.error().text.toStdString());
}

void TestHttpServer::serve(const QString& path, const Reply& reply)
{
    handle(path, [reply](const Request&) { return reply; });
}

QStringList TestHttpServer::requestedPaths() const
{
    QStringList paths;
    for (const Request& request : m_requests)
        paths += request.path;
    return paths;
}

TestHttpServer::Reply TestHttpServer::replyTo(const Request& request)
{
    m_requests.push_back(request);
    // An unknown path yields an empty function, which tests as false and leads on to the folder.
    if (const Handler handler = m_handlers.value(request.path))
        return handler(request);
    // Joined without a separator, so the slash comes from the path: "/tmp/a" and "/b.mp4" make
    // "/tmp/a/b.mp4".
    QFile file(m_directory + request.path);
    if (m_directory.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {.status = 404};
    return {.body = file.readAll()};
}

} // namespace tamo
