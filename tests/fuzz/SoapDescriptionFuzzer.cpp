/*
 * Reads arbitrary bytes as a service description and, if that works, encodes a call to each
 * operation it declares.
 */
#include "platform/soap/CallEncoder.h"
#include "platform/soap/ServiceDescription.h"

#include <QDateTime>

#include <cstdint>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tamo;
    const auto description = ServiceDescription::read(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), QUrl("https://a/b"));
    if (!description)
        return 0;

    // Types are only looked into for a call. These fields lead through those of the seeds.
    const QVariantMap inner{{"title", "a\r"}, {"amount", ""}, {"added", QDateTime::fromSecsSinceEpoch(0)}};
    const QVariantMap record{{"wrapping", inner}, {"formFieldSubmissions", QVariantList{inner, inner}}};
    // Each operation gets the same three arguments, a list, a number and a record, whatever
    // parameters it declares, so values that do not fit their types are tried too.
    for (const SoapOperation& operation : description->operations)
        std::ignore =
            encodeCall(description->schema, operation, {}, {QVariantList{record, inner}, 7, record});
    return 0;
}
