/*
 * Wraps pugixml nodes so that elements are found by namespace and local name instead of by prefix.
 * parse() loads the text, checks its limits and only then hands out the root, so later lookups
 * work on a document of bounded depth. Each element made from another shares ownership of the same
 * document. Namespaces are not stored: resolve() searches for the declaration each time a name is
 * asked for, by walking up from the element.
 */
#include "platform/soap/XmlElement.h"

#include <iterator>
#include <string_view>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

// Resolving a name reads the attributes of every ancestor and copies a namespace. Within these limits the
// time and memory of reading a document grow only as its size does.
constexpr int MAX_DEPTH = 64;
constexpr int MAX_ATTRIBUTES = 128;
constexpr std::size_t MAX_NAMESPACE_LENGTH = 1024;

// The prefix test covers both the plain xmlns and declarations such as xmlns:tns.
bool isOverlongNamespace(pugi::xml_attribute attribute)
{
    const std::string_view name = attribute.name();
    return (name.starts_with("xmlns") || name == "targetNamespace")
           && std::string_view(attribute.value()).size() > MAX_NAMESPACE_LENGTH;
}

// Returning false stops the traversal and makes it fail. The root has depth 0, so depths 0 to 63
// pass, which is 64 levels; text inside an element counts as a level of its own.
class LimitCheck final : public pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override
    {
        return depth() < MAX_DEPTH && !node.find_attribute(isOverlongNamespace)
               && std::distance(node.attributes_begin(), node.attributes_end()) <= MAX_ATTRIBUTES;
    }
};

} // namespace

Result<XmlElement> XmlElement::parse(const QByteArray& text)
{
    // The document is loaded from a copy of the text, so the caller's bytes need not outlive it.
    const auto document = std::make_shared<pugi::xml_document>();
    if (const auto parsed = document->load_buffer(text.constData(), text.size()); !parsed)
        return Error{"Not XML: "_L1 + QLatin1StringView(parsed.description())};
    if (LimitCheck check; !document->traverse(check))
        return Error{u"The XML exceeds the limits of nesting or attributes"_s};
    return XmlElement(document, document->document_element());
}

XmlElement::XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
    : m_document(std::move(document))
    , m_node(node)
{
}

QualifiedName XmlElement::name() const
{
    return resolve(m_node.name());
}

bool XmlElement::is(QLatin1StringView namespaceUri, const char* localName) const
{
    const QualifiedName ownName = name();
    return ownName.localName == QLatin1StringView(localName) && ownName.namespaceUri == namespaceUri;
}

QString XmlElement::text() const
{
    return QString::fromUtf8(m_node.text().get());
}

QString XmlElement::attribute(const char* name) const
{
    return QString::fromUtf8(m_node.attribute(name).value());
}

QualifiedName XmlElement::reference(const char* attributeName) const
{
    const pugi::xml_attribute attribute = m_node.attribute(attributeName);
    return attribute ? resolve(attribute.value()) : QualifiedName{};
}

std::vector<XmlElement> XmlElement::children() const
{
    std::vector<XmlElement> elements;
    // Text and comments are nodes as well and are skipped, so callers see elements only.
    for (const pugi::xml_node node : m_node.children()) {
        if (node.type() == pugi::node_element)
            elements.push_back({m_document, node});
    }
    return elements;
}

std::vector<XmlElement> XmlElement::children(QLatin1StringView namespaceUri, const char* localName) const
{
    std::vector<XmlElement> elements = children();
    std::erase_if(elements, [&](const XmlElement& element) { return !element.is(namespaceUri, localName); });
    return elements;
}

XmlElement XmlElement::child(QLatin1StringView namespaceUri, const char* localName) const
{
    const std::vector<XmlElement> elements = children(namespaceUri, localName);
    return elements.empty() ? XmlElement() : elements.front();
}

// For "tns:Visit" the colon is at 3, so "xmlns:tns" is looked up and "Visit" is the local name.
// Without a colon the index is -1: plain "xmlns" is looked up and slicing from 0 keeps the whole
// name.
QualifiedName XmlElement::resolve(const QByteArray& prefixedName) const
{
    const qsizetype colon = prefixedName.indexOf(':');
    const QByteArray declaration = colon < 0 ? "xmlns"_ba : "xmlns:" + prefixedName.first(colon);
    pugi::xml_attribute binding;
    // The nearest declaration wins, even an empty one, since the test is whether the attribute
    // exists. If no ancestor declares the prefix, the namespace comes out empty.
    for (pugi::xml_node scope = m_node; scope && !binding; scope = scope.parent())
        binding = scope.attribute(declaration.constData());
    return {QString::fromUtf8(binding.value()), QString::fromUtf8(prefixedName.sliced(colon + 1))};
}

} // namespace tamo
