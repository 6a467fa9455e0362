/*
 * Turns the player's records into SOAP arguments and the service's answers back into typed
 * replies. Each public operation picks the remote name, converts its records with a toSoap
 * overload and passes both to call(), which adds the app info and the user id and sends them
 * through the SOAP client. The answer comes back later by way of toReply() to the caller's
 * callback. No log and no user id is kept here, so the caller supplies both with each call.
 */
#include "progress/analytics/AnalyticsService.h"

#include "platform/device/Settings.h"

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

constexpr auto SERVICE_FOLDER = "/WLWebService_V2/"_L1;
constexpr auto APP_VERSION = "1.0"_L1;

// Goes through UTF-8 so that letters outside Latin-1 survive. The Base64 result is plain ASCII,
// which is why fromLatin1 loses nothing.
QString toBase64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

SoapClient::Options optionsFrom(const Settings& settings)
{
    // The folder address serves twice: as the base of the description's address and as the first
    // half of the header's name. With no server set, the description address stays an empty QUrl
    // rather than a path without a host.
    const QString folder = settings.serverAddress + SERVICE_FOLDER;
    return {
        .descriptionAddress = settings.serverAddress.isEmpty() ? QUrl() : QUrl(folder + "Service.asmx?wsdl"),
        .header = {{folder, "AuthenticationHeader"},
                   {{"username", toBase64(settings.account)}, {"password", toBase64(settings.password)}}},
        .timeout = AnalyticsService::TIMEOUT,
    };
}

QVariantMap toSoap(const StepVisit& visit)
{
    return {{"time", visit.time},
            {"id", visit.id},
            {"timeStampWhenArrived", qint64{visit.timeStampWhenArrived}},
            {"timeStampWhenLeft", qint64{visit.timeStampWhenLeft}},
            {"os", visit.os},
            {"timeStampWhenLeftWasUpdatedOnTimer", visit.timeStampWhenLeftWasUpdatedOnTimer}};
}

QVariantMap toSoap(const LinkClick& click)
{
    return {{"time", click.time}, {"id", click.id}, {"url", click.url}, {"os", click.os}};
}

QVariantMap toSoap(const FormFieldSubmission& field)
{
    return {{"id", field.id}, {"value", field.value}};
}

// Declared ahead of the template because the template finds only the overloads that precede it:
// argument-dependent lookup does not see into an unnamed namespace. A further record type sent as
// a list needs its overload, or at least a declaration, above the template too.
QVariantMap toSoap(const FormSubmission& form);

template <typename Record>
QVariantList toSoap(const std::vector<Record>& records)
{
    QVariantList list;
    for (const Record& record : records)
        list.append(toSoap(record));
    return list;
}

QVariantMap withSender(const Submission& submission, QVariantMap fields)
{
    fields.insert({{"time", submission.time},
                   {"os", submission.os},
                   {"status", submission.status},
                   {"username", submission.username},
                   {"isUserAnonymous", submission.isUserAnonymous}});
    return fields;
}

QVariantMap toSoap(const FormSubmission& form)
{
    return withSender(form, {{"id", form.id},
                             {"userCodeFieldID", form.userCodeFieldID},
                             {"userCodeValue", form.userCodeValue},
                             {"formFieldSubmissions", toSoap(form.formFieldSubmissions)}});
}

QVariantMap toSoap(const RatingSubmission& rating)
{
    return withSender(rating, {{"rating", rating.rating}, {"comments", rating.comments}});
}

QVariantMap toSoap(const FeedbackSubmission& feedback)
{
    return withSender(
        feedback,
        {{"stepId", feedback.stepId}, {"suggestion", feedback.suggestion}, {"comments", feedback.comments}});
}

// Without a mail the result is an invalid QVariant, so the argument keeps its place in the call
// but carries nothing. A mail without a CSV text likewise keeps its "csv" key, with an invalid
// value.
QVariant toSoap(const AnalyticsService::MailOrder& mail)
{
    if (!mail)
        return {};
    return QVariantMap{{"email", mail->email},
                       {"subject", mail->subjectLine()},
                       {"message", mail->message},
                       {"csv", mail->csv ? *mail->csv : QVariant()}};
}

Result<AnalyticsService::Reply> toReply(const Result<QVariant>& result, const QString& countField)
{
    if (!result)
        return result.error();

    // A result that is not a map turns into an empty one here and so ends in the error for a
    // missing user id.
    const QVariantMap fields = result->toMap();
    // toInt() gives 0 on failure, and 0 is also the id that makes the client erase its logs and
    // stop. The flag tells the two apart: "0" is a valid reply, while an absent or garbled id is
    // an error that must not pass for that order.
    bool hasUserID = false;
    const int userID = fields.value("userID").toString().toInt(&hasUserID);
    if (!hasUserID)
        return Error{u"The reply lacks the user id"_s};

    // XML Schema lets a boolean be written as "true" or as "1", so both count. Other text, or no
    // field, gives false. A count that is missing or no number becomes 0, which claims that
    // nothing was registered.
    const QString onTimer = fields.value("onTimer").toString().trimmed();
    return AnalyticsService::Reply{userID, fields.value(countField).toString().toULong(),
                                   onTimer == "true"_L1 || onTimer == "1"_L1};
}

} // namespace

AnalyticsService::AnalyticsService(HttpClient& http, Scheduler& scheduler, const Settings& settings)
    : m_scheduler(scheduler)
    , m_client(http, scheduler, optionsFrom(settings))
{
}

Subscription AnalyticsService::registerVisitsLog(const std::vector<StepVisit>& visits, const Caller& caller,
                                                 Occasion occasion, Callback onReply)
{
    // The last argument is a boolean here: true for a send on the timer, false for one after a
    // change of step.
    return call({"registerVisitsLog"_L1, "numOfVisitsRegistered"_L1}, toSoap(visits), caller,
                occasion == Occasion::Timer, std::move(onReply));
}

Subscription AnalyticsService::registerLinkClicksLog(const std::vector<LinkClick>& clicks,
                                                     const Caller& caller, Callback onReply)
{
    // Link clicks have no extra argument, so an invalid QVariant fills the fourth place.
    return call({"registerLinkClicksLog"_L1, "numOfLinkClicksRegistered"_L1}, toSoap(clicks), caller, {},
                std::move(onReply));
}

Subscription AnalyticsService::registerFormSubmissions(const std::vector<FormSubmission>& forms,
                                                       const Caller& caller, const MailOrder& mail,
                                                       Callback onReply)
{
    // Submissions name no count field, as registeredCount has a meaning only for logs. Their last
    // argument is the mail order.
    return call({"registerFormSubmissions"_L1}, toSoap(forms), caller, toSoap(mail), std::move(onReply));
}

Subscription AnalyticsService::registerRatingSubmission(const RatingSubmission& rating, const Caller& caller,
                                                        const MailOrder& mail, Callback onReply)
{
    return call({"registerRatingSubmission"_L1}, toSoap(rating), caller, toSoap(mail), std::move(onReply));
}

Subscription AnalyticsService::registerFeedbackSubmission(const FeedbackSubmission& feedback,
                                                          const Caller& caller, const MailOrder& mail,
                                                          Callback onReply)
{
    return call({"registerFeedbackSubmission"_L1}, toSoap(feedback), caller, toSoap(mail),
                std::move(onReply));
}

Subscription AnalyticsService::call(const Operation& operation, const QVariant& records, const Caller& caller,
                                    const QVariant& lastArgument, Callback onReply)
{
    // The time is taken from the scheduler at each call, so "lastUpdate" is the moment of sending.
    const QVariantMap appInfo{
        {"appID", caller.appID}, {"version", APP_VERSION}, {"lastUpdate", m_scheduler.now()}};
    // The arguments go by position: records, app info, user id, then the one that differs by
    // operation. The callback holds its own copy of the operation, whose views point at string
    // literals and so stay valid until the reply comes.
    return m_client.call(operation.name, {records, appInfo, caller.userID, lastArgument},
                         [operation, onReply = std::move(onReply)](const Result<QVariant>& result) {
                             onReply(toReply(result, operation.countField));
                         });
}

} // namespace tamo
