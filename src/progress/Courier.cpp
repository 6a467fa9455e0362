/*
 * Signs a parcel's mail, offers it to the analytics service along with the submission, and passes
 * the mail to the relay if the service answers that sending is not allowed. Each send is one list
 * entry that owns the mail, the callback and the current request, and the lambdas reach it by
 * iterator. Both routes end in finish, which removes the entry before it reports.
 */
#include "progress/Courier.h"

#include "model/TamoModel.h"
#include "progress/mail/EmailController.h"
#include "progress/mail/EmailCreator.h"

namespace tamo {

Courier::Courier(const TamoModel& model, AnalyticsClient& analytics, EmailController& relay,
                 Scheduler& scheduler)
    : m_model(model)
    , m_analytics(analytics)
    , m_relay(relay)
    , m_scheduler(scheduler)
{
}

void Courier::send(const Parcel& parcel, Callback onOutcome)
{
    // The entry goes in before the call, so the lambda has an iterator to hold. A std::list keeps
    // it valid while other sends come and go.
    const auto errand = m_errands.insert(m_errands.end(), {signedMail(parcel), std::move(onOutcome), {}});
    errand->request = callService(parcel, errand->mail, [this, errand](WebServiceEvent event) {
        if (event == WebServiceEvent::WEB_SERVICE_SENDING_NOT_ALLOWED)
            askRelay(errand);
        else
            finish(errand, event == WebServiceEvent::WEB_SERVICE_SUCCESS ? Outcome::Sent : Outcome::Failed);
    });
}

EmailToSend Courier::signedMail(const Parcel& parcel) const
{
    const EmailCreator creator(m_model.language(), m_scheduler.now());
    const EmailToSend mail{m_model.document().vhost.email, parcel.subject, parcel.body, parcel.csv};
    return m_model.isAnonymous() ? creator.signedAnonymously(mail)
                                 : creator.signedBy(m_model.username(), mail);
}

Subscription Courier::callService(const Parcel& parcel, const EmailToSend& mail,
                                  AnalyticsClient::Callback onOutcome)
{
    // With no presenter address the order stays empty, and the submission still goes to the
    // service.
    const auto order = mail.email.isEmpty() ? AnalyticsClient::MailOrder() : mail;
    if (const auto* step = std::get_if<const StepVO*>(&parcel.dataToSendToWebService))
        return m_analytics.sendFeedbackSubmissionToWS(**step, order, std::move(onOutcome));
    if (const auto* form = std::get_if<const OperatorFormVO*>(&parcel.dataToSendToWebService))
        return m_analytics.sendFormSubmissionsToWS(**form, order, std::move(onOutcome));
    return m_analytics.sendRatingSubmissionToWS(order, std::move(onOutcome));
}

void Courier::askRelay(Errands::iterator errand)
{
    // The relay's subscription replaces the service's, so the entry holds the request now under
    // way.
    errand->request = m_relay.send(errand->mail, [this, errand](EmailEvent event) {
        finish(errand, event == EmailEvent::EMAIL_SUCCESS ? Outcome::Sent : Outcome::Failed);
    });
}

void Courier::finish(Errands::iterator errand, Outcome outcome)
{
    // Erasing destroys the errand, so its callback is moved out first.
    const Callback onOutcome = std::move(errand->onOutcome);
    m_errands.erase(errand);
    onOutcome(outcome);
}

} // namespace tamo
