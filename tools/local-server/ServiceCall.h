#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

namespace tamo {

/// A call of one of the five operations of Service.wsdl. It is read without the player's SOAP code, so that
/// a mistake there does not cancel out here.
struct ServiceCall {
    QString operation;
    /// The body of the call, indented.
    QByteArray text;
    int userId = 0;
    /// The fields of the result that say that every record was registered.
    QString receipt;

    static Result<ServiceCall> read(const QByteArray& envelope);

    /// The envelope of the answer.
    QByteArray reply(int answeredUserId) const;
    static QByteArray fault(const QString& reason);
};

} // namespace tamo
