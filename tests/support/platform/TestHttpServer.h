#pragma once

#include "platform/http/HttpClient.h"

#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <vector>

namespace tamo {

/// A real HTTP server on the loopback interface. It runs on the test's own event loop, see waitUntil().
class TestHttpServer {
public:
    struct Request {
        QByteArray method;
        /// Decoded, without the query.
        QString path;
        /// As it was sent.
        QByteArray query;
        /// The names are in lower case.
        HttpHeaders headers;
        QByteArray body;
    };

    struct Reply {
        QByteArray body;
        int status = 200;
        HttpHeaders headers;
        /// Only this many bytes of the body are sent before resume() or drop(); if negative, not even the
        /// head.
        std::optional<qsizetype> stallAfter;
    };
    using Handler = std::function<Reply(const Request&)>;

    TestHttpServer();

    /// The address of a path such as "/guide/version.txt".
    QUrl url(const QString& path = {}) const;

    /// Serves the directory's files for the paths that have no handler. Anything else is answered with 404.
    void serveFolder(const QString& directory) { m_directory = directory; }
    void handle(const QString& path, Handler handler) { m_handlers.insert(path, std::move(handler)); }
    void serve(const QString& path, const Reply& reply);

    bool isStalled() const { return !m_stalled.empty(); }
    /// Sends the rest of every stalled reply.
    void resume();
    /// Closes the connection of every stalled reply.
    void drop();

    const std::vector<Request>& requests() const { return m_requests; }
    QStringList requestedPaths() const;

private:
    struct Stalled {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };

    void accept();
    Reply replyTo(const Request& request) const;
    void send(QTcpSocket& socket, const Reply& reply);

    QString m_directory;
    QMap<QString, Handler> m_handlers;
    std::vector<Request> m_requests;
    std::vector<Stalled> m_stalled;
    QTcpServer m_server;
};

} // namespace tamo
