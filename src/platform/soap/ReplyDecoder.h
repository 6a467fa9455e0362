#pragma once

#include "core/Result.h"
#include "platform/soap/ServiceDescription.h"

#include <QByteArray>
#include <QVariant>

namespace tamo {

/// Gives the operation's result: a QString for an element with text, otherwise a QVariantMap of its
/// children by name, in which those that share a name make a QVariantList.
/// A fault is an error, and so is anything but the reply that the description gives this operation.
Result<QVariant> decodeReply(const Schema& schema, const SoapOperation& operation, const QByteArray& reply);

} // namespace tamo
