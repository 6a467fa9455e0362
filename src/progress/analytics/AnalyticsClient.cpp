/*
 * Logs step visits and link clicks, sends each log to the service with at most one send per log at
 * a time, and erases entries only after a reply confirms them. Submissions of forms, ratings and
 * feedback take another path, through an outbox that keeps each send alive until it ends. Replies
 * on both paths pass through takeReply, which adopts the user id or, when that id is 0, switches
 * analytics off. From then on submissions are answered as not allowed without a call to the
 * service.
 */
#include "progress/analytics/AnalyticsClient.h"

#include "model/TamoModel.h"

#include <algorithm>

namespace tamo {

using enum WebServiceEvent;

namespace {

/// A closed visit, or the application visit, which has no stamps.
bool isFinal(const StepVisit& visit)
{
    // With the timer mark off, stamps of 100 and 160 are final, and so are 0 and 0, while 100 and
    // 0 is a visit still open. A departure written by the timer is provisional.
    return !visit.timeStampWhenLeftWasUpdatedOnTimer
           && (visit.timeStampWhenArrived == 0) == (visit.timeStampWhenLeft == 0);
}

/// The entries that the service took, whose count is not trusted beyond what was sent.
template <typename Entry>
std::vector<Entry> registeredOf(std::vector<Entry> sent, const AnalyticsService::Reply& reply)
{
    // Entries count from the front: 5 sent with a count of 3 keeps the first three, and a count of
    // 9 keeps all 5.
    sent.resize(std::min(sent.size(), reply.registeredCount));
    return sent;
}

} // namespace

AnalyticsClient::AnalyticsClient(TamoModel& model, HttpClient& http, Scheduler& scheduler,
                                 const Settings& settings)
    : m_model(model)
    , m_scheduler(scheduler)
    , m_service(http, scheduler, settings)
    , m_timerUpdateAnalytics(
          scheduler, TIMER_ANALYTICS_DELAY, [this] { onTimer(); }, Timer::Mode::Repeating)
{
    // The model decides when the timer runs; the client itself only stops it, in switchOff.
    connect(&model, &TamoModel::analyticsTimerStartRequested, this,
            [this] { m_timerUpdateAnalytics.start(); });
    connect(&model, &TamoModel::analyticsTimerStopRequested, this, [this] { m_timerUpdateAnalytics.stop(); });
}

void AnalyticsClient::updateAnalytics(const StepVO& step)
{
    if (m_noAnalytics)
        return;
    // The log is stored before it is sent, so a failed send loses nothing.
    if (m_model.addStepVisitToLog(step))
        m_model.saveRestore().saveStepVisitsLog();
    sendStepVisitsLogToWS(Occasion::ChangeOfStep);
    sendLinkClicksLogToWS();
}

void AnalyticsClient::onTimer()
{
    if (m_model.updateLastStepVisitTimeStampWhenLeftInLog())
        m_model.saveRestore().saveStepVisitsLog();
    sendStepVisitsLogToWS(Occasion::Timer);
    sendLinkClicksLogToWS();
}

void AnalyticsClient::sendStepVisitsLogToWS(Occasion occasion)
{
    // Entries stay in the log until the reply, so a second send now would carry the same visits
    // again.
    if (m_visitsSend)
        return;
    // A copy, because the filter must not touch the log, and because the reply needs to know
    // exactly what was sent.
    std::vector<StepVisit> visits = m_model.visitsLog();
    if (occasion != Occasion::Timer)
        std::erase_if(visits, std::not_fn(isFinal));
    if (!visits.empty()) {
        m_visitsSend = m_service.registerVisitsLog(
            visits, caller(), occasion, std::bind_front(&AnalyticsClient::onVisitsReply, this, visits));
    }
}

void AnalyticsClient::onVisitsReply(const std::vector<StepVisit>& sent, const Reply& reply)
{
    // The slot is freed before the outcome is looked at. After a failure the entries are still in
    // the log and go with the next send.
    m_visitsSend.reset();
    if (takeReply(reply) != WEB_SERVICE_SUCCESS)
        return;
    // Success implies that there is a reply to read. If the timer sent 3 visits and all were
    // registered, the first two are erased and the third stays.
    std::vector<StepVisit> registered = registeredOf(sent, *reply);
    // The timer's send ends with the visit that is still open, which has to go again with its departure.
    if (reply->onTimer && !registered.empty())
        registered.pop_back();
    m_model.eraseStepVisitsLog(registered);
    m_model.saveRestore().saveStepVisitsLog();
}

void AnalyticsClient::sendLinkClicksLogToWS()
{
    const std::vector<LinkClick>& clicks = m_model.linkClicksLog();
    // Analytics being off is checked here too, since a clicked link leads here without passing
    // updateAnalytics.
    if (m_noAnalytics || m_linkClicksSend || clicks.empty())
        return;
    // bind_front copies the clicks, so those logged while the send is under way are not erased
    // with it.
    m_linkClicksSend = m_service.registerLinkClicksLog(
        clicks, caller(), std::bind_front(&AnalyticsClient::onLinkClicksReply, this, clicks));
}

void AnalyticsClient::onLinkClicksReply(const std::vector<LinkClick>& sent, const Reply& reply)
{
    m_linkClicksSend.reset();
    if (takeReply(reply) != WEB_SERVICE_SUCCESS)
        return;
    m_model.eraseLinkClicksLog(registeredOf(sent, *reply));
    m_model.saveRestore().saveLinkClicksLog();
}

Subscription AnalyticsClient::sendFormSubmissionsToWS(const OperatorFormVO& form, const MailOrder& mail,
                                                      Callback onOutcome)
{
    // Capturing by reference is enough, because submit runs this before it returns; the same holds
    // for the two methods below.
    const auto call = [&](const AnalyticsService::Callback& onReply) {
        return m_service.registerFormSubmissions(m_model.getFormSubmissions(form), caller(), mail, onReply);
    };
    return submit(call, std::move(onOutcome));
}

Subscription AnalyticsClient::sendRatingSubmissionToWS(const MailOrder& mail, Callback onOutcome)
{
    const auto call = [&](const AnalyticsService::Callback& onReply) {
        return m_service.registerRatingSubmission(m_model.getRatingSubmission(), caller(), mail, onReply);
    };
    return submit(call, std::move(onOutcome));
}

Subscription AnalyticsClient::sendFeedbackSubmissionToWS(const StepVO& step, const MailOrder& mail,
                                                         Callback onOutcome)
{
    const auto call = [&](const AnalyticsService::Callback& onReply) {
        return m_service.registerFeedbackSubmission(m_model.getFeedbackSubmission(step), caller(), mail,
                                                    onReply);
    };
    return submit(call, std::move(onOutcome));
}

Subscription AnalyticsClient::submit(const std::function<Subscription(AnalyticsService::Callback)>& call,
                                     Callback onOutcome)
{
    const auto start = [&](const Callback& finish) {
        // The answer is deferred because the outbox stores the subscription in its entry after
        // start returns. Finishing at once would erase that entry too early.
        if (m_noAnalytics)
            return m_scheduler.defer([finish] { finish(WEB_SERVICE_SENDING_NOT_ALLOWED); });
        // The reply is acted on even if the caller has stopped listening, so a new user id is not
        // lost.
        return call([this, finish](const Reply& reply) { finish(takeReply(reply)); });
    };
    return m_submissions.add(start, std::move(onOutcome));
}

/// Acts on the user id, which every reply carries, and tells how the call ended.
WebServiceEvent AnalyticsClient::takeReply(const Reply& reply)
{
    // The switch comes before the other checks, so the reply that brings id 0 already counts as
    // not allowed. So does a missing reply once analytics is off, and the courier then turns to
    // the relay.
    if (!m_noAnalytics && reply && reply->userID == 0)
        switchOff();
    if (m_noAnalytics)
        return WEB_SERVICE_SENDING_NOT_ALLOWED;
    if (!reply)
        return WEB_SERVICE_FAILED;

    // The model and the store are touched only when the id differs from the one known.
    if (reply->userID != m_model.userID()) {
        m_model.setUserID(reply->userID);
        m_model.saveRestore().saveGlobalInfo();
    }
    return WEB_SERVICE_SUCCESS;
}

void AnalyticsClient::switchOff()
{
    // Both logs are emptied in the model and in the store, so that no entries are left over for a
    // later send.
    m_model.setVisitsLog({});
    m_model.saveRestore().saveStepVisitsLog();
    m_model.setLinkClicksLog({});
    m_model.saveRestore().saveLinkClicksLog();
    m_timerUpdateAnalytics.stop();
    m_noAnalytics = true;
}

AnalyticsService::Caller AnalyticsClient::caller() const
{
    // Put together for each call, so an id adopted from one reply goes out with the next request.
    return {m_model.document().guid, m_model.userID()};
}

} // namespace tamo
