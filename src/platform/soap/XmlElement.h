#pragma once

#include "core/Result.h"
#include "platform/soap/QualifiedName.h"

#include <QByteArray>

#include <pugixml.hpp>

#include <memory>
#include <vector>

namespace tamo {

/// An element of a document from the network, seen with the namespaces that pugixml knows nothing of.
/// It keeps its document alive. A missing element is a null one, which has no attributes and no children.
class XmlElement {
public:
    /// Gives the root. Nesting is limited, so a reader may recurse through the elements.
    static Result<XmlElement> parse(const QByteArray& text);

    XmlElement() = default;
    explicit operator bool() const { return !m_node.empty(); }

    QualifiedName name() const;
    bool is(QLatin1StringView namespaceUri, const char* localName) const;
    QString text() const;

    QString attribute(const char* name) const;
    /// The name that an attribute such as type="tns:Visit" refers to; empty without the attribute.
    QualifiedName reference(const char* attributeName) const;

    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(QLatin1StringView namespaceUri, const char* localName) const;
    XmlElement child(QLatin1StringView namespaceUri, const char* localName) const;

private:
    XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node);

    QualifiedName resolve(const QByteArray& prefixedName) const;

    std::shared_ptr<const pugi::xml_document> m_document;
    pugi::xml_node m_node;
};

} // namespace tamo
