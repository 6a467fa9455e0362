#pragma once

#include "platform/soap/QualifiedName.h"

#include <QHash>

#include <optional>
#include <vector>

namespace tamo {

class XmlElement;

/// An element as a schema declares it: a message, a parameter, a field of a record or the item of a list.
struct SchemaElement {
    QualifiedName name;
    QualifiedName type;
    bool isOptional = false;
    bool isRepeated = false;
    bool isNillable = false;
};

/// The elements and types of a service's description. Types refer to each other by name and are looked
/// into only when asked for, so they may be recursive.
class Schema {
public:
    /// Takes in the declarations of one schema element.
    void add(const XmlElement& schema);

    std::optional<SchemaElement> element(const QualifiedName& name) const;
    /// The fields in their order, the inherited ones first; nothing for a simple or an unknown type.
    std::optional<std::vector<SchemaElement>> fieldsOf(const QualifiedName& type) const;
    /// The built-in type, such as "int", that a simple type is or restricts; empty for any other type.
    QString builtInOf(const QualifiedName& type) const;

private:
    class Reader;

    struct Field {
        SchemaElement element;
        /// The field only names a global element, which has the type.
        bool isReference = false;
    };
    struct Type {
        QualifiedName base;
        bool isComplex = false;
        std::vector<Field> fields;
    };

    /// The type and what it derives from, as far as they are declared here.
    std::vector<const Type*> lineageOf(const QualifiedName& type) const;
    SchemaElement resolve(const Field& field) const;

    QHash<QualifiedName, SchemaElement> m_elements;
    QHash<QualifiedName, Type> m_types;
};

} // namespace tamo
