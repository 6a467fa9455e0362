/*
 * Passes the requests of a driver's player on to a local server over real sockets, and brings the
 * answers back into the fake exchanges. forward() sends a request unless it is a held submission
 * or the server counts as down. It keeps count of the requests under way, and exchange() waits for
 * that count to reach zero.
 */
#include "support/app/ServerRig.h"

#include "support/core/RealTime.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace tamo {

ServerRig::ServerRig(PlayerDriver& driver)
    : m_driver(driver)
    , m_network(driver.scheduler)
{
    if (!m_server.listen())
        throw std::runtime_error("The local server did not start");
    driver.settings = {m_server.url().toString(), "account", "secret"};
    driver.http.respondTo(driver.settings.serverAddress,
                          [this](FakeExchange& exchange) { forward(exchange); });
}

void ServerRig::exchange()
{
    const auto isQuiet = [this] {
        // Needs a started player, whose screen does the settling.
        m_driver.screen().settle();
        return m_openRequests == 0 || m_server.isStalled();
    };
    // The player may ask its next question only in the turn after an answer, so the quiet has to last.
    if (!waitUntil([&] { return isQuiet() && isQuiet(); }))
        throw std::runtime_error("The local server did not answer");
}

std::string ServerRig::received(const QString& name) const
{
    // Only a line break and indentation right after a ">" go: "<a>\n  <b>" becomes "<a><b>".
    return m_server.inbox().read(name).join("").remove(QRegularExpression("(?<=>)\n *")).toStdString();
}

qsizetype ServerRig::count(const QString& name) const
{
    return m_server.inbox().read(name).size();
}

void ServerRig::letSubmissionsThrough()
{
    // Cleared first, or forward() would hold the same submissions again.
    m_holdsSubmissions = false;
    const auto held = std::exchange(m_heldSubmissions, {});
    for (const auto& exchange : m_driver.http.exchanges()) {
        // The held pointers are only compared with the exchanges in the list, never followed, so
        // one that has gone or closed is skipped.
        if (exchange->isOpen() && std::ranges::find(held, exchange.get()) != held.end())
            forward(*exchange);
    }
}

void ServerRig::forward(FakeExchange& exchange)
{
    // Holding comes before the check for being down, so a held submission does not fail until it
    // is let through.
    if (m_holdsSubmissions && exchange.request().body.contains("Submission")) {
        m_heldSubmissions.push_back(&exchange);
        return;
    }
    if (isDown) {
        exchange.fail();
        return;
    }
    ++m_openRequests;
    m_requests += m_network.send(exchange.request(), {[this, &exchange](const HttpResponse& response) {
                                     --m_openRequests;
                                     // A status of 0 means that no HTTP answer came, so the player
                                     // sees a failed connection.
                                     if (response.status == 0)
                                         exchange.fail();
                                     else
                                         exchange.respond(response.body, response.status);
                                 }});
}

} // namespace tamo
