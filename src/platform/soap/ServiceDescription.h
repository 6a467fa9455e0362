#pragma once

#include "core/Result.h"
#include "platform/soap/Schema.h"

#include <QByteArray>
#include <QHash>
#include <QUrl>

#include <vector>

namespace tamo {

struct SoapOperation {
    QUrl endpoint;
    QString action;
    /// The elements that make the body of a call, and those of its reply.
    std::vector<QualifiedName> input;
    std::vector<QualifiedName> output;
};

/// What a WSDL 1.1 document says of the operations that can be called with SOAP 1.1, document/literal.
struct ServiceDescription {
    Schema schema;
    QHash<QString, SoapOperation> operations;

    /// Reads a description that holds its own schemas; further documents are not fetched.
    /// A relative endpoint starts from the address of the description.
    static Result<ServiceDescription> read(const QByteArray& wsdl, const QUrl& address);
};

} // namespace tamo
