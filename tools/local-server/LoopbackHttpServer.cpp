/*
 * Takes one request from each connection, asks replyTo() for the answer and sends it, at once,
 * late or only in part. accept() wires up a new socket, takeRequest() waits until the request is
 * complete, and send() writes the reply. A reply with stallAfter leaves its unsent rest in
 * m_stalled, where it stays until resume() sends it or drop() gives it up.
 */
#include "local-server/LoopbackHttpServer.h"

#include <QTimer>

#include <utility>

namespace tamo {

namespace {

constexpr QByteArrayView END_OF_HEAD = "\r\n\r\n";

/// Takes a request from the socket once it has arrived whole.
std::optional<LoopbackHttpServer::Request> takeRequest(QTcpSocket& socket)
{
    // Peeking leaves the bytes in the socket. While the request is incomplete, the next readyRead
    // looks at it again from its start.
    const QByteArray bytes = socket.peek(socket.bytesAvailable());
    const qsizetype headSize = bytes.indexOf(END_OF_HEAD);
    if (headSize < 0)
        return std::nullopt;

    QByteArrayList lines = bytes.left(headSize).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    const QUrl target = QUrl::fromEncoded(words.value(1));
    LoopbackHttpServer::Request request{words.first(), target.path(),
                                        target.query(QUrl::FullyEncoded).toLatin1()};
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        // Splitting at the line feed leaves a carriage return at the end of each line, which
        // trimmed() takes off here. Where a header comes twice, the last one counts.
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }

    request.body = bytes.mid(headSize + END_OF_HEAD.size());
    // With 30 of 100 announced bytes there is nothing to take yet. Without the header the length
    // reads as 0, and the request is complete with its head.
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    socket.skip(bytes.size());
    return request;
}

QByteArray headOf(const LoopbackHttpServer::Reply& reply)
{
    // The space after the status must stay, even with no reason after it: the status line needs
    // it.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " \r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    return head + "Content-Length: " + QByteArray::number(reply.body.size()) + END_OF_HEAD.toByteArray();
}

} // namespace

Result<> LoopbackHttpServer::listen(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return Error{m_server.errorString()};
    QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] { accept(); });
    return {};
}

QUrl LoopbackHttpServer::url(const QString& path) const
{
    QUrl address(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    address.setPath(path);
    return address;
}

void LoopbackHttpServer::resume()
{
    // The pointer is null if the client has closed its connection in the meantime. drop() may
    // follow at once, as disconnectFromHost() still sends what was written.
    for (const auto& [socket, rest] : m_stalled) {
        if (socket)
            socket->write(rest);
    }
    drop();
}

void LoopbackHttpServer::drop()
{
    // The list is emptied before the first connection closes, so isStalled() is already false by
    // then.
    for (const Stalled& stalled : std::exchange(m_stalled, {})) {
        if (stalled.socket)
            stalled.socket->disconnectFromHost();
    }
}

void LoopbackHttpServer::accept()
{
    // The signal comes once for each waiting connection, so one is taken each time.
    QTcpSocket* socket = m_server.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] {
        if (const auto request = takeRequest(*socket))
            send(*socket, replyTo(*request));
    });
}

void LoopbackHttpServer::send(QTcpSocket& socket, const Reply& reply)
{
    if (reply.delay > std::chrono::milliseconds::zero()) {
        Reply due = reply;
        // Without this the second call would find the delay again and put the reply off forever.
        due.delay = {};
        // A connection that closes in the meantime takes the timer with it.
        QTimer::singleShot(reply.delay, &socket, [this, &socket, due] { send(socket, due); });
        return;
    }
    const QByteArray head = headOf(reply);
    const QByteArray bytes = head + reply.body;
    if (!reply.stallAfter) {
        socket.write(bytes);
        socket.disconnectFromHost();
        return;
    }
    // stallAfter counts bytes of the body, so the head is added: with a head of 80 bytes, 10 sends
    // 90, 0 sends the head alone and -1 nothing. The head still announces the full length, so the
    // client knows that more is to come.
    const qsizetype sent = *reply.stallAfter < 0 ? 0 : head.size() + *reply.stallAfter;
    socket.write(bytes.left(sent));
    m_stalled.push_back({&socket, bytes.mid(sent)});
}

} // namespace tamo
