#pragma once

#include "platform/http/HttpClient.h"
#include "platform/soap/CallEncoder.h"
#include "platform/soap/ServiceDescription.h"

#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tamo {

/// Calls the operations of a SOAP 1.1 document/literal service as the service's own description says.
///
/// The description is fetched at once, and calls wait for it. If it cannot be had they fail, and the next
/// call fetches it again.
class SoapClient {
public:
    struct Options {
        /// Without it nothing is requested, and every call fails.
        QUrl descriptionAddress;
        /// Goes with every call, and is never traced.
        SoapHeader header;
        Milliseconds timeout;
    };
    using Callback = std::function<void(const Result<QVariant>&)>;

    SoapClient(HttpClient& http, Scheduler& scheduler, Options options);
    SoapClient(const SoapClient&) = delete;
    SoapClient& operator=(const SoapClient&) = delete;

    /// See encodeCall() for the arguments and decodeReply() for the result. The callback runs once, and
    /// never inside this call.
    Subscription call(const QString& operation, QVariantList arguments, Callback onFinished);

private:
    using CallId = std::uint64_t;
    struct Call {
        QString operation;
        QVariantList arguments;
        Callback onFinished;
        /// Its request or its deferred failure; none while it waits for the description.
        std::optional<Subscription> pending;
    };
    using Calls = std::map<CallId, Call>;

    void loadDescription();
    void takeDescription(const HttpResponse& response);
    Subscription send(CallId id, const Call& call);
    Subscription fail(CallId id, const Error& error);
    void finish(CallId id, const Result<QVariant>& result);

    HttpClient& m_http;
    Scheduler& m_scheduler;
    Options m_options;
    std::optional<ServiceDescription> m_description;
    CallId m_callCount = 0;
    std::shared_ptr<Calls> m_calls = std::make_shared<Calls>();
    std::optional<Subscription> m_loading;
};

} // namespace tamo
