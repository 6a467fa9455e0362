/*
 * Makes SOAP calls by name, encoding the arguments and decoding the reply with the service's
 * description. Each call sits in a map under its own number from call() until finish() or the end
 * of its subscription removes it. An entry without a pending subscription is waiting for the
 * description, and takeDescription() sends or fails those entries once the fetch is over. send()
 * may run only when the description is present. Failures found before a request goes out pass
 * through the scheduler, so they reach finish() the same way a response does.
 */
#include "platform/soap/SoapClient.h"

#include "platform/soap/ReplyDecoder.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

Q_LOGGING_CATEGORY(lcSoap, "tamo.soap", QtInfoMsg)

} // namespace

SoapClient::SoapClient(HttpClient& http, Scheduler& scheduler, Options options)
    : m_http(http)
    , m_scheduler(scheduler)
    , m_options(std::move(options))
{
    if (!m_options.descriptionAddress.isEmpty())
        loadDescription();
}

Subscription SoapClient::call(const QString& operation, QVariantList arguments, Callback onFinished)
{
    const CallId id = ++m_callCount;
    // The entry is stored before anything is started, so a call that has to wait is already there
    // for takeDescription() to find.
    Call& call = (*m_calls)[id] = {operation, std::move(arguments), std::move(onFinished)};
    if (m_options.descriptionAddress.isEmpty())
        call.pending = fail(id, {u"No server is configured"_s});
    else if (m_description)
        call.pending = send(id, call);
    else if (!m_loading)
        loadDescription();

    // Ending the subscription erases the entry and with it the pending request or failure. The
    // weak pointer lets the subscription outlive the client.
    return Subscription([weakCalls = std::weak_ptr(m_calls), id] {
        if (const auto calls = weakCalls.lock())
            calls->extract(id);
    });
}

void SoapClient::loadDescription()
{
    m_loading = m_http.send({.address = m_options.descriptionAddress, .timeout = m_options.timeout},
                            {.onFinished = std::bind_front(&SoapClient::takeDescription, this)});
}

void SoapClient::takeDescription(const HttpResponse& response)
{
    // Clearing this first lets the next call() start another fetch if this one failed.
    m_loading.reset();
    const Result<ServiceDescription> description =
        response.error ? *response.error
                       : ServiceDescription::read(response.body, m_options.descriptionAddress);
    if (description)
        m_description = *description;

    // The loop needs send() and fail() to return before finish() runs, since finish() removes
    // entries from this map.
    for (auto& [id, call] : *m_calls) {
        if (!call.pending)
            call.pending = description ? send(id, call) : fail(id, description.error());
    }
}

Subscription SoapClient::send(CallId id, const Call& call)
{
    if (!m_description->operations.contains(call.operation))
        return fail(id, {u"The service has no such operation"_s});
    const SoapOperation operation = m_description->operations.value(call.operation);
    const auto envelope = encodeCall(m_description->schema, operation, m_options.header, call.arguments);
    if (!envelope)
        return fail(id, envelope.error());

    const HttpRequest request{
        .address = operation.endpoint,
        .method = HttpRequest::Method::Post,
        .headers = {{"Content-Type", "text/xml; charset=utf-8"},
                    {"SOAPAction", '"' + operation.action.toUtf8() + '"'}},
        .body = *envelope,
        .timeout = m_options.timeout,
    };
    const auto onFinished = [this, id, operation](const HttpResponse& response) {
        finish(id, response.error ? *response.error
                                  : decodeReply(m_description->schema, operation, response.body));
    };
    return m_http.send(request, {.onFinished = onFinished});
}

Subscription SoapClient::fail(CallId id, const Error& error)
{
    return m_scheduler.defer([this, id, error] { finish(id, error); });
}

void SoapClient::finish(CallId id, const Result<QVariant>& result)
{
    // The entry leaves the map before its callback runs, so a callback that ends its own
    // subscription finds nothing to erase. The extracted node keeps the callback alive meanwhile.
    const auto call = m_calls->extract(id);
    if (!result)
        qCInfo(lcSoap) << call.mapped().operation << "failed:" << result.error().text;
    call.mapped().onFinished(result);
}

} // namespace tamo
