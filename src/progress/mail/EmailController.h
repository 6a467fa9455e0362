#pragma once

#include "core/Scheduler.h"
#include "progress/Outbox.h"
#include "progress/mail/EmailToSend.h"

namespace tamo {

class HttpClient;
struct Settings;

enum class EmailEvent { EMAIL_SUCCESS, EMAIL_FAILED_CONNECTION_FAILED };

/// Hands finished mails to the HTTP relay, the road taken when the analytics service refuses to send.
class EmailController {
public:
    using Callback = Outbox<EmailEvent>::Callback;

    static constexpr Milliseconds TIMEOUT = std::chrono::seconds(60);

    EmailController(HttpClient& http, Scheduler& scheduler, const Settings& settings);

    /// The callback runs once, and never inside this call. An error status is a failure, and so is having no
    /// server. Ending the subscription drops the outcome; the mail still goes.
    Subscription send(const EmailToSend& mail, Callback onOutcome);

private:
    Subscription post(const EmailToSend& mail, const Callback& finish);

    HttpClient& m_http;
    Scheduler& m_scheduler;
    QString m_serverAddress;
    Outbox<EmailEvent> m_outbox;
};

} // namespace tamo
