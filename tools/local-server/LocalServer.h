#pragma once

#include "local-server/Inbox.h"
#include "local-server/LoopbackHttpServer.h"

#include <optional>

namespace tamo {

/// Stands in for the analytics service and the mail relay, for tests and for trying the player.
/// It takes any account, mails nothing, and writes what it accepts into a folder, without the credentials.
///
/// While it runs, posting "service=refuse&relay=stall", or one of the two, to /behaviour changes its answers.
class LocalServer final : public LoopbackHttpServer {
public:
    enum class Behaviour {
        Accept,
        /// The service answers with the user id 0, the relay with the status 403.
        Refuse,
        Fault,
        /// Nothing is answered or kept.
        Stall,
        /// As accept, but the answer comes only after the slow delay.
        Slow,
    };
    /// Reads "accept", "refuse", "fault", "stall" or "slow".
    static std::optional<Behaviour> behaviourNamed(const QString& name);

    /// The id given to a player that has none yet.
    static constexpr int NEW_USER_ID = 1001;
    /// Long enough to leave a step while a submission is on its way.
    static constexpr std::chrono::milliseconds SLOW_DELAY{10000};

    explicit LocalServer(const QString& folder);

    void setServiceBehaviour(Behaviour behaviour) { m_serviceBehaviour = behaviour; }
    void setRelayBehaviour(Behaviour behaviour) { m_relayBehaviour = behaviour; }
    void setSlowDelay(std::chrono::milliseconds delay) { m_slowDelay = delay; }

    /// A call is filed under the name of its operation, and what the relay gets under "mail".
    const Inbox& inbox() const { return m_inbox; }

private:
    Reply replyTo(const Request& request) override;
    Reply describeService() const;
    Reply serveCall(const Request& request);
    Reply relayMail(const Request& request);
    Reply changeBehaviour(const Request& request);
    Reply paced(Reply reply, Behaviour behaviour) const;

    Inbox m_inbox;
    Behaviour m_serviceBehaviour = Behaviour::Accept;
    Behaviour m_relayBehaviour = Behaviour::Accept;
    std::chrono::milliseconds m_slowDelay = SLOW_DELAY;
};

} // namespace tamo
