/*
 * Builds the XML of a SOAP call from loosely typed values, guided by the schema. encodeCall first
 * looks up the declared input elements, then writes the header and lets BodyEncoder write the
 * body. BodyEncoder picks a method by the shape of each value and checks that shape against the
 * declared type. A mismatch does not stop the writing but is kept in m_error, which encodeCall
 * tests before it gives out the document.
 */
#include "platform/soap/CallEncoder.h"

#include "platform/soap/EnvelopeWriter.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

QString toText(const QVariant& value, const QString& builtIn)
{
    if (value.typeId() != QMetaType::QDateTime)
        return value.toString();
    // 30 May 2024, 14:00 at UTC+2, becomes "2024-05-30T12:00:00.000Z", or "2024-05-30" where the
    // type is a date.
    const QDateTime time = value.toDateTime().toUTC();
    return builtIn == "date"_L1 ? time.date().toString(Qt::ISODate) : time.toString(Qt::ISODateWithMs);
}

/// What stands for "empty" in a built-in type that has such a value.
std::optional<QString> emptyValueOf(const QString& builtIn)
{
    static constexpr std::array NUMBERS{"byte"_L1,    "short"_L1,   "int"_L1,   "long"_L1,
                                        "integer"_L1, "decimal"_L1, "float"_L1, "double"_L1};
    if (std::ranges::count(NUMBERS, builtIn) > 0 || builtIn.startsWith("unsigned"_L1))
        return u"0"_s;
    if (builtIn == "boolean"_L1)
        return u"false"_s;
    if (builtIn == "string"_L1)
        return QString();
    // Types such as dateTime have no value for "empty", so writeAbsent has nothing to write for
    // them.
    return std::nullopt;
}

/// Writes values as the elements of a schema. It recurses along the values, never along the types alone.
class BodyEncoder {
public:
    BodyEncoder(const Schema& schema, EnvelopeWriter& writer)
        : m_schema(schema)
        , m_writer(writer)
    {
    }

    /// The only element of a message wraps the parameters; several elements are the parameters.
    void writeMessage(const std::vector<SchemaElement>& parts, const QVariantList& arguments)
    {
        // A single part of a simple type has no fields and is therefore itself the parameter, as
        // are several parts.
        const auto parameters = parts.size() == 1 ? m_schema.fieldsOf(parts.front().type) : std::nullopt;
        if (!parameters)
            return writeArguments(parts, arguments);
        m_writer.start(parts.front().name);
        writeArguments(*parameters, arguments);
        m_writer.end();
    }

    const std::optional<Error>& error() const { return m_error; }

private:
    void writeArguments(const std::vector<SchemaElement>& parameters, const QVariantList& arguments)
    {
        qsizetype position = 0;
        // Beyond the end of the list value() gives an invalid QVariant, so missing trailing
        // arguments are treated as absent. Surplus arguments are not looked at.
        for (const SchemaElement& parameter : parameters)
            writeField(parameter, arguments.value(position++));
    }

    void writeField(const SchemaElement& field, const QVariant& value)
    {
        // A list for a repeated field yields one element per item and none when it is empty. A
        // value that is no list is written once, like a list of one.
        if (!field.isRepeated || value.typeId() != QMetaType::QVariantList)
            return writeElement(field, value);
        for (const QVariant& item : value.toList())
            writeElement(field, item);
    }

    void writeElement(const SchemaElement& element, const QVariant& value)
    {
        // An absent value ends the recursion here, so a type that contains itself is followed only
        // as deep as the values go.
        if (!value.isValid())
            writeAbsent(element);
        else if (value.typeId() == QMetaType::QVariantMap)
            writeRecord(element, value.toMap());
        else if (value.typeId() == QMetaType::QVariantList)
            writeList(element, value.toList());
        else
            writeSimple(element, value);
    }

    void writeRecord(const SchemaElement& element, const QVariantMap& record)
    {
        const auto fields = m_schema.fieldsOf(element.type);
        if (!fields)
            return refuse(element, "a record"_L1);
        m_writer.start(element.name);
        // The order is that of the schema, not of the map. A field that the map lacks gives an
        // invalid value and goes on to writeAbsent.
        for (const SchemaElement& field : *fields)
            writeField(field, record.value(field.name.localName));
        m_writer.end();
    }

    void writeList(const SchemaElement& element, const QVariantList& items)
    {
        const auto fields = m_schema.fieldsOf(element.type);
        // Reached when the element itself does not repeat, or for a list within a list. The type
        // must then be a mere wrapper around one repeated field: the list 1, 2 for "ids" gives one
        // "ids" element with two children.
        if (!fields || fields->size() != 1 || !fields->front().isRepeated)
            return refuse(element, "a list"_L1);
        m_writer.start(element.name);
        writeField(fields->front(), items);
        m_writer.end();
    }

    void writeSimple(const SchemaElement& element, const QVariant& value)
    {
        if (m_schema.fieldsOf(element.type))
            return refuse(element, "a simple value"_L1);
        // Follows derived types to their root, so a type that restricts int is treated as "int".
        const QString builtIn = m_schema.builtInOf(element.type);
        // An empty text for an int is handed to writeAbsent, which may leave it out, write nil or
        // write "0". For a string or a dateTime it stays an empty element.
        const QString text = toText(value, builtIn);
        // An empty text is no number and no truth value.
        if (text.isEmpty() && !emptyValueOf(builtIn).value_or(QString()).isEmpty())
            writeAbsent(element);
        else
            m_writer.writeText(element.name, text);
    }

    void writeAbsent(const SchemaElement& element)
    {
        // The order matters: leaving out an optional element comes before nil, and nil before an
        // "empty" value. If none of the three applies, nothing is written.
        if (element.isOptional)
            return;
        if (element.isNillable)
            m_writer.writeNil(element.name);
        else if (const auto emptyValue = emptyValueOf(m_schema.builtInOf(element.type)))
            m_writer.writeText(element.name, *emptyValue);
    }

    void refuse(const SchemaElement& element, QLatin1StringView shape)
    {
        // Both texts go into one arg call, so a "%2" inside the first could not be taken for a
        // placeholder. With several mismatches the last one is reported.
        m_error = Error{u"The description does not take %1 as \"%2\""_s.arg(shape, element.name.localName)};
    }

    const Schema& m_schema;
    EnvelopeWriter& m_writer;
    std::optional<Error> m_error;
};

void writeHeader(EnvelopeWriter& writer, const SoapHeader& header)
{
    writer.startEnvelopePart("Header"_L1);
    writer.start(header.name);
    for (const auto& [name, value] : header.values)
        writer.writeText({header.name.namespaceUri, name}, value);
    writer.end();
    writer.end();
}

} // namespace

Result<QByteArray> encodeCall(const Schema& schema, const SoapOperation& operation, const SoapHeader& header,
                              const QVariantList& arguments)
{
    std::vector<SchemaElement> parts;
    // All parts are resolved before any XML is written, because the number of parts decides how
    // the arguments are laid out.
    for (const QualifiedName& name : operation.input) {
        const std::optional<SchemaElement> part = schema.element(name);
        if (!part)
            return Error{u"The description lacks the element \"%1\""_s.arg(name.localName)};
        parts.push_back(*part);
    }
    if (parts.empty() && !arguments.isEmpty())
        return Error{u"The description gives the operation no parameters"_s};

    EnvelopeWriter writer;
    writeHeader(writer, header);
    writer.startEnvelopePart("Body"_L1);
    BodyEncoder body(schema, writer);
    body.writeMessage(parts, arguments);
    if (body.error())
        return *body.error();
    // Body and Envelope are still open here; finish closes them.
    return writer.finish();
}

} // namespace tamo
