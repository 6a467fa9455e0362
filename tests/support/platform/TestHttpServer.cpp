#include "support/platform/TestHttpServer.h"

#include <QFile>

#include <stdexcept>
#include <utility>

namespace tamo {

namespace {

constexpr QByteArrayView END_OF_HEAD = "\r\n\r\n";

/// Takes a request from the socket once it has arrived whole.
std::optional<TestHttpServer::Request> takeRequest(QTcpSocket& socket)
{
    const QByteArray bytes = socket.peek(socket.bytesAvailable());
    const qsizetype headSize = bytes.indexOf(END_OF_HEAD);
    if (headSize < 0)
        return std::nullopt;

    QByteArrayList lines = bytes.left(headSize).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    const QUrl target = QUrl::fromEncoded(words.value(1));
    TestHttpServer::Request request{words.first(), target.path(),
                                    target.query(QUrl::FullyEncoded).toLatin1()};
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }

    request.body = bytes.mid(headSize + END_OF_HEAD.size());
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    socket.skip(bytes.size());
    return request;
}

QByteArray headOf(const TestHttpServer::Reply& reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " \r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    return head + "Content-Length: " + QByteArray::number(reply.body.size()) + END_OF_HEAD.toByteArray();
}

} // namespace

TestHttpServer::TestHttpServer()
{
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error(m_server.errorString().toStdString());
    QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] { accept(); });
}

QUrl TestHttpServer::url(const QString& path) const
{
    QUrl address(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    address.setPath(path);
    return address;
}

void TestHttpServer::serve(const QString& path, const Reply& reply)
{
    handle(path, [reply](const Request&) { return reply; });
}

void TestHttpServer::resume()
{
    for (const auto& [socket, rest] : m_stalled) {
        if (socket)
            socket->write(rest);
    }
    drop();
}

void TestHttpServer::drop()
{
    for (const Stalled& stalled : std::exchange(m_stalled, {})) {
        if (stalled.socket)
            stalled.socket->disconnectFromHost();
    }
}

QStringList TestHttpServer::requestedPaths() const
{
    QStringList paths;
    for (const Request& request : m_requests)
        paths += request.path;
    return paths;
}

void TestHttpServer::accept()
{
    QTcpSocket* socket = m_server.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] {
        if (const auto request = takeRequest(*socket)) {
            m_requests.push_back(*request);
            send(*socket, replyTo(*request));
        }
    });
}

TestHttpServer::Reply TestHttpServer::replyTo(const Request& request) const
{
    if (const Handler handler = m_handlers.value(request.path))
        return handler(request);
    QFile file(m_directory + request.path);
    if (m_directory.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {.status = 404};
    return {.body = file.readAll()};
}

void TestHttpServer::send(QTcpSocket& socket, const Reply& reply)
{
    const QByteArray head = headOf(reply);
    const QByteArray bytes = head + reply.body;
    if (!reply.stallAfter) {
        socket.write(bytes);
        socket.disconnectFromHost();
        return;
    }
    const qsizetype sent = *reply.stallAfter < 0 ? 0 : head.size() + *reply.stallAfter;
    socket.write(bytes.left(sent));
    m_stalled.push_back({&socket, bytes.mid(sent)});
}

} // namespace tamo
