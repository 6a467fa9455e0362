#pragma once

#include "local-server/LocalServer.h"
#include "platform/http/NetworkHttpClient.h"
#include "support/app/PlayerDriver.h"

#include <QTemporaryDir>

namespace tamo {

/// Gives the players of a driver the real local server, over real sockets, as their service and relay.
/// Declare it after the driver, and before a player starts.
class ServerRig {
public:
    explicit ServerRig(PlayerDriver& driver);

    /// Waits in real time until every request has been answered, or is stalled.
    void exchange();
    /// All that was filed under the name, such as "mail" or an operation, without the indentation.
    std::string received(const QString& name) const;
    /// How many requests were filed under the name.
    qsizetype count(const QString& name) const;

    /// From now on the submissions that the player makes wait in the network, as they would on the way to a
    /// slow service, until they are let through.
    void holdSubmissions() { m_holdsSubmissions = true; }
    /// Lets the waiting submissions reach the server, and those to come go at once. Call exchange() next.
    void letSubmissionsThrough();

    LocalServer& server() { return m_server; }
    /// While it is down, no connection to it can be made.
    bool isDown = false;

private:
    void forward(FakeExchange& exchange);

    PlayerDriver& m_driver;
    QTemporaryDir m_folder;
    LocalServer m_server{m_folder.path()};
    NetworkHttpClient m_network;
    int m_openRequests = 0;
    Subscriptions m_requests;
    bool m_holdsSubmissions = false;
    std::vector<const FakeExchange*> m_heldSubmissions;
};

} // namespace tamo
