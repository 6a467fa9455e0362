/*
 * Posts a mail as a URL-encoded form to the relay on the configured server and reduces the
 * response to success or failure. send() puts each mail in the outbox, which gets post() as the
 * way to start the request and a finish callback to report its end.
 */
#include "progress/mail/EmailController.h"

#include "platform/device/Settings.h"
#include "platform/http/HttpClient.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

Q_LOGGING_CATEGORY(lcMail, "tamo.mail", QtInfoMsg)

constexpr auto RELAY_PATH = "/online/webservice/wizletsmail.php"_L1;

// Leaves the same characters bare as JavaScript's encodeURIComponent. For example, "a b&c" becomes
// "a%20b%26c", so an ampersand in a value cannot start a new form field.
QByteArray toUriComponent(const QString& text)
{
    return QUrl::toPercentEncoding(text, "!*'()");
}

QByteArray toForm(const EmailToSend& mail)
{
    QByteArray form = "email=" + toUriComponent(mail.email) + "&subject=" + toUriComponent(mail.subjectLine())
                      + "&message=" + toUriComponent(mail.message);
    // The field is left out only if there is no CSV text at all; an empty text still sends "csv=".
    if (mail.csv)
        form += "&csv=" + toUriComponent(*mail.csv);
    return form;
}

} // namespace

EmailController::EmailController(HttpClient& http, Scheduler& scheduler, const Settings& settings)
    : m_http(http)
    , m_scheduler(scheduler)
    , m_serverAddress(settings.serverAddress)
{
}

Subscription EmailController::send(const EmailToSend& mail, Callback onOutcome)
{
    // The lambda borrows the mail by reference, so it is valid only during this call. The request
    // does not depend on it afterwards, because toForm() has already built the body as bytes of
    // its own.
    return m_outbox.add([&](const Callback& finish) { return post(mail, finish); }, std::move(onOutcome));
}

Subscription EmailController::post(const EmailToSend& mail, const Callback& finish)
{
    // Deferred rather than finished at once, since the callback must not run inside send().
    if (m_serverAddress.isEmpty())
        return m_scheduler.defer([finish] { finish(EmailEvent::EMAIL_FAILED_CONNECTION_FAILED); });

    const HttpRequest request{
        .address = QUrl(m_serverAddress + RELAY_PATH),
        .method = HttpRequest::Method::Post,
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
        .body = toForm(mail),
        .timeout = TIMEOUT,
    };
    const auto onFinished = [finish](const HttpResponse& response) {
        if (response.error)
            qCInfo(lcMail) << "The relay did not take the mail:" << response.error->text;
        finish(response.error ? EmailEvent::EMAIL_FAILED_CONNECTION_FAILED : EmailEvent::EMAIL_SUCCESS);
    };
    return m_http.send(request, {.onFinished = onFinished});
}

} // namespace tamo
