#pragma once

#include "core/Result.h"
#include "platform/soap/ServiceDescription.h"

#include <QByteArray>
#include <QVariantList>

#include <utility>
#include <vector>

namespace tamo {

/// A header element of a call, with its values in the same namespace.
struct SoapHeader {
    QualifiedName name;
    std::vector<std::pair<QString, QString>> values;
};

/// Writes the envelope of a call as the description lays it out.
///
/// The arguments go by position. A record is a QVariantMap, whose fields go by name; one that the
/// description lacks is left out. A list is a QVariantList, and an invalid QVariant stands for none.
/// The call fails when the shape of a value does not fit the description.
Result<QByteArray> encodeCall(const Schema& schema, const SoapOperation& operation, const SoapHeader& header,
                              const QVariantList& arguments);

} // namespace tamo
