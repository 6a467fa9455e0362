#pragma once

#include "core/Scheduler.h"
#include "progress/analytics/AnalyticsClient.h"

#include <functional>
#include <list>
#include <variant>

namespace tamo {

class EmailController;

/// A submission with the texts of its mail, which still hold the placeholders for the user.
struct Parcel {
    struct Rating {};

    /// The guide's rating, the response suggested for a step, or a form.
    std::variant<Rating, const StepVO*, const OperatorFormVO*> dataToSendToWebService;
    QString subject;
    QString body;
    QString csv;
};

/// Takes submissions to the analytics service, with a mail in the user's name for the guide's presenter.
/// The mail goes through the relay when the service refuses to send, and never when the service fails.
class Courier {
public:
    enum class Outcome { Sent, Failed };
    using Callback = std::function<void(Outcome)>;

    Courier(const TamoModel& model, AnalyticsClient& analytics, EmailController& relay, Scheduler& scheduler);

    /// A send cannot be called back. The callback runs once, and never inside this call.
    void send(const Parcel& parcel, Callback onOutcome);

private:
    struct Errand {
        EmailToSend mail;
        Callback onOutcome;
        Subscription request;
    };
    using Errands = std::list<Errand>;

    EmailToSend signedMail(const Parcel& parcel) const;
    Subscription callService(const Parcel& parcel, const EmailToSend& mail,
                             AnalyticsClient::Callback onOutcome);
    void askRelay(Errands::iterator errand);
    void finish(Errands::iterator errand, Outcome outcome);

    const TamoModel& m_model;
    AnalyticsClient& m_analytics;
    EmailController& m_relay;
    Scheduler& m_scheduler;
    Errands m_errands;
};

} // namespace tamo
