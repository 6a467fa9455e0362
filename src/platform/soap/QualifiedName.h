/*
 * Supplies XML names that compare by namespace and local name, not by prefix, and the namespace
 * addresses that the SOAP code matches against.
 */
#pragma once

#include <QHashFunctions>
#include <QString>

namespace tamo {

/// An XML name with its prefix resolved.
struct QualifiedName {
    // Empty for a name that is in no namespace.
    QString namespaceUri;
    QString localName;

    bool operator==(const QualifiedName&) const = default;
};

// Uses the same two fields as the comparison, so that equal names hash alike, as Qt's hash
// containers require.
inline size_t qHash(const QualifiedName& name, size_t seed = 0)
{
    return qHashMulti(seed, name.namespaceUri, name.localName);
}

namespace XmlNamespace {
inline constexpr QLatin1StringView ENVELOPE{"http://schemas.xmlsoap.org/soap/envelope/"};
inline constexpr QLatin1StringView SCHEMA{"http://www.w3.org/2001/XMLSchema"};
inline constexpr QLatin1StringView SCHEMA_INSTANCE{"http://www.w3.org/2001/XMLSchema-instance"};
inline constexpr QLatin1StringView WSDL{"http://schemas.xmlsoap.org/wsdl/"};
inline constexpr QLatin1StringView WSDL_SOAP{"http://schemas.xmlsoap.org/wsdl/soap/"};
} // namespace XmlNamespace

} // namespace tamo
