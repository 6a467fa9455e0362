#pragma once

#include "core/Result.h"

#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <chrono>
#include <optional>
#include <vector>

namespace tamo {

/// Just enough HTTP to answer the player, one request to a connection. Only this machine can reach it.
class LoopbackHttpServer {
public:
    using Headers = QMap<QByteArray, QByteArray>;

    struct Request {
        QByteArray method;
        /// Decoded, without the query.
        QString path;
        /// As it was sent.
        QByteArray query;
        /// The names are in lower case.
        Headers headers;
        QByteArray body;
    };

    struct Reply {
        QByteArray body;
        int status = 200;
        Headers headers;
        /// Only this many bytes of the body are sent before resume() or drop(); if negative, not even the
        /// head.
        std::optional<qsizetype> stallAfter;
        /// How long the reply waits before it goes out.
        std::chrono::milliseconds delay{0};
    };

    virtual ~LoopbackHttpServer() = default;

    /// Port 0 is any free one.
    Result<> listen(quint16 port = 0);
    /// The address of a path such as "/guide/version.txt".
    QUrl url(const QString& path = {}) const;

    bool isStalled() const { return !m_stalled.empty(); }
    /// Sends the rest of every stalled reply.
    void resume();
    /// Closes the connection of every stalled reply.
    void drop();

private:
    struct Stalled {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };

    virtual Reply replyTo(const Request& request) = 0;

    void accept();
    void send(QTcpSocket& socket, const Reply& reply);

    std::vector<Stalled> m_stalled;
    QTcpServer m_server;
};

} // namespace tamo
