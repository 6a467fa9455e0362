#pragma once

#include "platform/http/HttpClient.h"

#include <memory>

class QNetworkAccessManager;

namespace tamo {

/// The client of the running program. It verifies certificates, and follows a redirect neither from https to
/// http nor to anything but those two, so that no server can make it read a local file.
class NetworkHttpClient final : public HttpClient {
public:
    explicit NetworkHttpClient(Scheduler& scheduler);
    ~NetworkHttpClient() override;

    Subscription send(const HttpRequest& request, HttpHandlers handlers) override;

private:
    QNetworkAccessManager& network();

    Scheduler& m_scheduler;
    /// Made on first use, so that it does not delay the first frame.
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace tamo
