/*
 * Turns the text of a WSDL document into its schemas and a table of callable operations keyed by
 * name. read() parses the XML, hands the embedded schemas to the Schema, then walks the ports of
 * the services with a single OperationReader. The reader's constructor indexes messages, port
 * types and bindings first, and readPort() joins them: port to binding, binding to port type,
 * signature to message parts. These references are matched by local name alone. An operation that
 * does not qualify is passed over; reading fails if the XML cannot be parsed or no operation is
 * left.
 */
#include "platform/soap/ServiceDescription.h"

#include "platform/soap/XmlElement.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tamo {

using XmlNamespace::WSDL;
using XmlNamespace::WSDL_SOAP;

namespace {

/// Far more than any real message has. Many operations can share a message, and each copies its parts.
constexpr std::size_t MAX_PARTS = 64;

// A name that occurs twice keeps the later element, because insert() replaces. The stored elements
// share ownership of the document.
QHash<QString, XmlElement> childrenByName(const XmlElement& parent, const char* kind)
{
    QHash<QString, XmlElement> children;
    for (const XmlElement& child : parent.children(WSDL, kind))
        children.insert(child.attribute("name"), child);
    return children;
}

bool isWebAddress(const QUrl& address)
{
    return address.scheme() == "http"_L1 || address.scheme() == "https"_L1;
}

/// The action travels between quotes in an HTTP header, which it must not be able to end.
bool fitsInHeader(const QString& action)
{
    return std::ranges::none_of(action, [](QChar letter) { return letter < u' ' || letter == u'"'; });
}

/// Follows the references from a port through its binding and port type to the messages.
class OperationReader {
public:
    // Messages and port types are boiled down to names once, since many bindings may refer to
    // them. Bindings stay as elements because readPort() needs their details.
    explicit OperationReader(const XmlElement& definitions)
        : m_bindings(childrenByName(definitions, "binding"))
    {
        for (const XmlElement& message : definitions.children(WSDL, "message"))
            m_messages.insert(message.attribute("name"), readParts(message));
        for (const XmlElement& portType : definitions.children(WSDL, "portType"))
            m_portTypes.insert(portType.attribute("name"), readSignatures(portType));
    }

    /// Adds the operations of the port that no earlier port offers.
    void readPort(const XmlElement& port, const QUrl& base, QHash<QString, SoapOperation>& operations)
    {
        const XmlElement address = port.child(WSDL_SOAP, "address");
        // Without an address element the location is empty and resolves to the base itself, which
        // may well be a web address. That is why the element is tested as well as the endpoint.
        const QUrl endpoint = base.resolved(QUrl(address.attribute("location")));
        if (!address || !isWebAddress(endpoint))
            return;

        // Taking the binding out means it is walked for one port only: a second port that names it
        // gets a null element, which has no operations. The address is checked before this, so a
        // port that is turned away leaves the binding for a later one.
        const XmlElement binding = m_bindings.take(port.reference("binding").localName);
        const QString defaultStyle = binding.child(WSDL_SOAP, "binding").attribute("style");
        const Signatures signatures = m_portTypes.value(binding.reference("type").localName);
        for (const XmlElement& bound : binding.children(WSDL, "operation")) {
            const QString name = bound.attribute("name");
            const QString action = bound.child(WSDL_SOAP, "operation").attribute("soapAction");
            if (operations.contains(name) || !signatures.contains(name))
                continue;
            // An operation refused here is not entered, so a later port with another binding can
            // still supply the name.
            if (isDocumentLiteral(bound, defaultStyle) && fitsInHeader(action)) {
                operations.insert(name, {endpoint, action, bodyOf(signatures[name].input, bound, "input"),
                                         bodyOf(signatures[name].output, bound, "output")});
            }
        }
    }

private:
    struct Part {
        QString name;
        QualifiedName element;
    };
    /// The names of an operation's messages.
    struct Signature {
        QString input;
        QString output;
    };
    using Signatures = QHash<QString, Signature>;

    static std::vector<Part> readParts(const XmlElement& message)
    {
        std::vector<Part> parts;
        for (const XmlElement& part : message.children(WSDL, "part")) {
            // Parts past the limit are dropped while the message stays. A part without an element
            // attribute is kept with an empty element name.
            if (parts.size() < MAX_PARTS)
                parts.push_back({part.attribute("name"), part.reference("element")});
        }
        return parts;
    }

    static Signatures readSignatures(const XmlElement& portType)
    {
        Signatures signatures;
        for (const XmlElement& operation : portType.children(WSDL, "operation")) {
            signatures.insert(operation.attribute("name"),
                              {operation.child(WSDL, "input").reference("message").localName,
                               operation.child(WSDL, "output").reference("message").localName});
        }
        return signatures;
    }

    static bool isDocumentLiteral(const XmlElement& bound, const QString& defaultStyle)
    {
        const QString style = bound.child(WSDL_SOAP, "operation").attribute("style");
        const QString use = bound.child(WSDL, "input").child(WSDL_SOAP, "body").attribute("use");
        // The operation's own style overrides the binding's: with "rpc" as the default and
        // "document" on the operation, it passes. Missing values pass too, since only the two
        // refused words are compared.
        return (style.isEmpty() ? defaultStyle : style) != "rpc"_L1 && use != "encoded"_L1;
    }

    /// All parts of the message go into the body, unless the binding lists those that do.
    std::vector<QualifiedName> bodyOf(const QString& message, const XmlElement& bound,
                                      const char* direction) const
    {
        const XmlElement body = bound.child(WSDL, direction).child(WSDL_SOAP, "body");
        // With parts="a c" and a message of a, b and c, the result is a and c in the order of the
        // message, not of the list.
        const QStringList listed = body.attribute("parts").split(u' ', Qt::SkipEmptyParts);
        std::vector<QualifiedName> elements;
        for (const Part& part : m_messages.value(message)) {
            if (listed.isEmpty() || listed.contains(part.name))
                elements.push_back(part.element);
        }
        return elements;
    }

    QHash<QString, XmlElement> m_bindings;
    QHash<QString, std::vector<Part>> m_messages;
    QHash<QString, Signatures> m_portTypes;
};

} // namespace

Result<ServiceDescription> ServiceDescription::read(const QByteArray& wsdl, const QUrl& address)
{
    const Result<XmlElement> definitions = XmlElement::parse(wsdl);
    if (!definitions)
        return definitions.error();

    ServiceDescription description;
    for (const XmlElement& schema :
         definitions->child(WSDL, "types").children(XmlNamespace::SCHEMA, "schema"))
        description.schema.add(schema);

    // One reader serves the ports of all services, so that a binding already taken stays taken.
    OperationReader reader(*definitions);
    for (const XmlElement& service : definitions->children(WSDL, "service")) {
        for (const XmlElement& port : service.children(WSDL, "port"))
            reader.readPort(port, address, description.operations);
    }
    if (description.operations.isEmpty())
        return Error{u"The description offers no SOAP 1.1 document/literal operation"_s};
    return description;
}

} // namespace tamo
