#pragma once

#include "model/Records.h"
#include "platform/soap/SoapClient.h"
#include "progress/mail/EmailToSend.h"

#include <functional>
#include <optional>
#include <vector>

namespace tamo {

struct Settings;

/// The five operations of the analytics web service, in the player's own types.
class AnalyticsService {
public:
    /// Who calls.
    struct Caller {
        /// The guid of the guide.
        QString appID;
        int userID = 0;
    };
    struct Reply {
        /// 0 means that the service wants nothing from this player.
        int userID = 0;
        /// How many entries of a log the service says it took.
        std::size_t registeredCount = 0;
        bool onTimer = false;
    };
    /// Runs once, and never inside the call. A reply without a user id is an error.
    using Callback = std::function<void(const Result<Reply>&)>;
    using MailOrder = std::optional<EmailToSend>;
    enum class Occasion { ChangeOfStep, Timer };

    static constexpr Milliseconds TIMEOUT = std::chrono::seconds(30000);

    AnalyticsService(HttpClient& http, Scheduler& scheduler, const Settings& settings);

    Subscription registerVisitsLog(const std::vector<StepVisit>& visits, const Caller& caller,
                                   Occasion occasion, Callback onReply);
    Subscription registerLinkClicksLog(const std::vector<LinkClick>& clicks, const Caller& caller,
                                       Callback onReply);
    Subscription registerFormSubmissions(const std::vector<FormSubmission>& forms, const Caller& caller,
                                         const MailOrder& mail, Callback onReply);
    Subscription registerRatingSubmission(const RatingSubmission& rating, const Caller& caller,
                                          const MailOrder& mail, Callback onReply);
    Subscription registerFeedbackSubmission(const FeedbackSubmission& feedback, const Caller& caller,
                                            const MailOrder& mail, Callback onReply);

private:
    struct Operation {
        QLatin1StringView name;
        /// The field of the reply that counts the registered entries of a log.
        QLatin1StringView countField;
    };

    Subscription call(const Operation& operation, const QVariant& records, const Caller& caller,
                      const QVariant& lastArgument, Callback onReply);

    const Scheduler& m_scheduler;
    SoapClient m_client;
};

} // namespace tamo
