#pragma once

#include "core/Timer.h"
#include "progress/Outbox.h"
#include "progress/analytics/AnalyticsService.h"

#include <QObject>

#include <optional>

namespace tamo {

class OperatorFormVO;
class StepVO;
class TamoModel;

/// How a submission ended.
enum class WebServiceEvent {
    WEB_SERVICE_SUCCESS,
    /// Analytics are off, so the mail has to go through the relay.
    WEB_SERVICE_SENDING_NOT_ALLOWED,
    WEB_SERVICE_FAILED,
};

/// Reports visits, link clicks and submissions to the analytics service.
///
/// An entry stays in its stored log until the service has taken it. A reply with the user id 0 erases both
/// logs and switches analytics off for the rest of the run.
class AnalyticsClient final : public QObject {
public:
    using MailOrder = AnalyticsService::MailOrder;
    using Callback = Outbox<WebServiceEvent>::Callback;

    static constexpr Milliseconds TIMER_ANALYTICS_DELAY{10000};

    /// Starts to fetch the service's description. Without a server nothing is ever requested.
    AnalyticsClient(TamoModel& model, HttpClient& http, Scheduler& scheduler, const Settings& settings);

    /// Logs the arrival at the step that has become current, and sends both logs.
    void updateAnalytics(const StepVO& step);
    /// Sends the link-click log unless a send of it is in flight. The caller has added and stored the click.
    void sendLinkClicksLogToWS();

    // The callback of a submission runs once, and never inside the call. Ending the subscription drops the
    // outcome; the submission still goes.

    Subscription sendFormSubmissionsToWS(const OperatorFormVO& form, const MailOrder& mail,
                                         Callback onOutcome);
    Subscription sendRatingSubmissionToWS(const MailOrder& mail, Callback onOutcome);
    Subscription sendFeedbackSubmissionToWS(const StepVO& step, const MailOrder& mail, Callback onOutcome);

private:
    using Occasion = AnalyticsService::Occasion;
    using Reply = Result<AnalyticsService::Reply>;

    void onTimer();
    void sendStepVisitsLogToWS(Occasion occasion);
    void onVisitsReply(const std::vector<StepVisit>& sent, const Reply& reply);
    void onLinkClicksReply(const std::vector<LinkClick>& sent, const Reply& reply);
    Subscription submit(const std::function<Subscription(AnalyticsService::Callback)>& call,
                        Callback onOutcome);

    WebServiceEvent takeReply(const Reply& reply);
    void switchOff();
    AnalyticsService::Caller caller() const;

    TamoModel& m_model;
    Scheduler& m_scheduler;
    AnalyticsService m_service;
    bool m_noAnalytics = false;
    Timer m_timerUpdateAnalytics;
    /// Each is there while a send of its log is in flight.
    std::optional<Subscription> m_visitsSend;
    std::optional<Subscription> m_linkClicksSend;
    Outbox<WebServiceEvent> m_submissions;
};

} // namespace tamo
