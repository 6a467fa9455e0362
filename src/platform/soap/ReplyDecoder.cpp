/*
 * Turns the XML of a reply into a plain value. decodeReply goes from the envelope to the body,
 * rules out a fault and a foreign reply, and resultOf then uses the schema to decide whether to
 * unwrap the result. The values themselves are built by toValue from the XML alone, so numbers and
 * dates stay texts.
 */
#include "platform/soap/ReplyDecoder.h"

#include "platform/soap/XmlElement.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace tamo {

using XmlNamespace::ENVELOPE;

namespace {

QVariant toValue(const XmlElement& element)
{
    QMap<QString, QVariantList> children;
    for (const XmlElement& child : element.children())
        children[child.name().localName].append(toValue(child));
    // An element without children gives its text, even an empty one; attributes are not looked at.
    if (children.isEmpty())
        return element.text();

    QVariantMap record;
    // Two "item" children become a list of two, but a single one becomes its bare value, so
    // whoever reads a list must accept both shapes.
    for (const auto& [name, values] : children.asKeyValueRange())
        record.insert(name, values.size() == 1 ? values.first() : QVariant(values));
    return record;
}

/// A reply with a single field only wraps the result.
Result<QVariant> resultOf(const Schema& schema, const XmlElement& response)
{
    const auto declaration = schema.element(response.name());
    const auto fields = declaration ? schema.fieldsOf(declaration->type) : std::nullopt;
    if (!fields || fields->size() != 1)
        return toValue(response);

    // A response without children is a text and gives an empty map here, which leads to the error
    // below.
    const QVariant result = toValue(response).toMap().value(fields->front().name.localName);
    if (!result.isValid())
        return Error{u"The reply holds no result"_s};
    return result;
}

} // namespace

Result<QVariant> decodeReply(const Schema& schema, const SoapOperation& operation, const QByteArray& reply)
{
    const Result<XmlElement> envelope = XmlElement::parse(reply);
    if (!envelope)
        return envelope.error();

    const XmlElement body = envelope->child(ENVELOPE, "Body");
    // The fault's own words are not passed on, since a service may quote the credentials in them.
    if (body.child(ENVELOPE, "Fault"))
        return Error{u"The service answered with a fault"_s};

    const std::vector<XmlElement> parts = body.children();
    // The name is compared with its namespace, and only the first element of the body is decoded.
    if (parts.empty() || operation.output.empty() || parts.front().name() != operation.output.front())
        return Error{u"The reply is not that of the operation"_s};
    return resultOf(schema, parts.front());
}

} // namespace tamo
