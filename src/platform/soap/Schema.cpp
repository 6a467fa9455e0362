/*
 * Holds the types and elements that XML schemas declare, and answers what a value of a given type
 * consists of. add fills two tables through a Reader, and the queries only read them. References
 * between declarations are kept as names and followed at query time, so they may point forwards or
 * into another schema, as long as that is added before the query. An extended type stores only its
 * own fields; lineageOf finds its bases, and fieldsOf and builtInOf build on that walk.
 */
#include "platform/soap/Schema.h"

#include "platform/soap/XmlElement.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tamo {

using XmlNamespace::SCHEMA;

namespace {

/// Ends the walk through types that derive from each other in a circle.
constexpr std::size_t MAX_LINEAGE = 32;

/// The element with what a declaration, or a group around it, says of how often it occurs.
SchemaElement withOccurrence(SchemaElement element, const XmlElement& particle)
{
    // A missing maxOccurs converts to 0 and does not count as repeated; "5" does, and so does
    // "unbounded".
    const QString maximum = particle.attribute("maxOccurs");
    // The flags are added to those of the outer groups and never cleared: an element inside an
    // unbounded sequence repeats, even if its own maxOccurs is 1.
    element.isRepeated |= maximum == "unbounded"_L1 || maximum.toLongLong() > 1;
    // Only one branch of a choice occurs, so each of them has to count as optional.
    element.isOptional |= particle.attribute("minOccurs") == "0"_L1 || particle.is(SCHEMA, "choice");
    return element;
}

bool isGroup(const XmlElement& particle)
{
    return particle.is(SCHEMA, "sequence") || particle.is(SCHEMA, "all") || particle.is(SCHEMA, "choice");
}

bool isType(const XmlElement& declaration)
{
    return declaration.is(SCHEMA, "complexType") || declaration.is(SCHEMA, "simpleType");
}

} // namespace

/// Reads the declarations of one schema element into the tables.
class Schema::Reader {
public:
    Reader(Schema& schema, const XmlElement& source)
        : m_schema(schema)
        , m_namespace(source.attribute("targetNamespace"))
        , m_defaultForm(source.attribute("elementFormDefault"))
    {
    }

    void readGlobal(const XmlElement& declaration)
    {
        // A global name is always in the target namespace; elementFormDefault concerns local
        // elements only.
        const QualifiedName name{m_namespace, declaration.attribute("name")};
        if (isType(declaration))
            m_schema.m_types.insert(name, readType(declaration));
        else if (declaration.is(SCHEMA, "element"))
            m_schema.m_elements.insert(name, readElement(declaration, {.name = name}));
    }

private:
    // Expects the name and occurrence to be set in the given element, and adds whether it is
    // nillable and its type.
    SchemaElement readElement(const XmlElement& declaration, SchemaElement element)
    {
        const QString nillable = declaration.attribute("nillable");
        element.isNillable = nillable == "true"_L1 || nillable == "1"_L1;
        element.type = declaration.reference("type");
        for (const XmlElement& child : declaration.children()) {
            // A type written inside the element has no name to refer to, so it is stored under a
            // made-up one.
            if (isType(child))
                element.type = addAnonymous(readType(child));
        }
        return element;
    }

    QualifiedName addAnonymous(const Type& type)
    {
        // No declared name begins with a digit.
        QualifiedName name{m_namespace, QString::number(m_schema.m_types.size())};
        m_schema.m_types.insert(name, type);
        return name;
    }

    Type readType(const XmlElement& declaration)
    {
        if (declaration.is(SCHEMA, "simpleType"))
            return {.base = declaration.child(SCHEMA, "restriction").reference("base")};

        Type type{.isComplex = true};
        readFields(declaration, {}, type.fields);
        // An extension adds to the fields of its base, while a restriction lists all that remain.
        for (const XmlElement& derivation : declaration.child(SCHEMA, "complexContent").children()) {
            // For a restriction the base stays empty, which ends the lineage there and keeps the
            // base's fields from being added again.
            if (derivation.is(SCHEMA, "extension"))
                type.base = derivation.reference("base");
            readFields(derivation, {}, type.fields);
        }
        return type;
    }

    void readFields(const XmlElement& group, const SchemaElement& occurrence, std::vector<Field>& fields)
    {
        for (const XmlElement& particle : group.children()) {
            // Nested groups are flattened into one list in document order, and what they say of
            // occurrence is passed down to their elements.
            if (isGroup(particle))
                readFields(particle, withOccurrence(occurrence, particle), fields);
            else if (particle.is(SCHEMA, "element"))
                fields.push_back(readField(particle, withOccurrence(occurrence, particle)));
        }
    }

    Field readField(const XmlElement& declaration, SchemaElement element)
    {
        element.name = declaration.reference("ref");
        // The element referred to may not have been read yet, so only its name is kept, with a
        // mark for resolve.
        if (!element.name.localName.isEmpty())
            return {element, true};

        const QString form = declaration.attribute("form");
        // The element's own "form" wins over the default of the schema. If neither says
        // "qualified", the element is in no namespace.
        const bool isQualified = (form.isEmpty() ? m_defaultForm : form) == "qualified"_L1;
        element.name = {isQualified ? m_namespace : QString(), declaration.attribute("name")};
        return {readElement(declaration, element)};
    }

    Schema& m_schema;
    QString m_namespace;
    QString m_defaultForm;
};

void Schema::add(const XmlElement& schema)
{
    // Each schema element gets its own reader, since the target namespace and the default form
    // belong to it, while the tables are shared.
    Reader reader(*this, schema);
    for (const XmlElement& declaration : schema.children())
        reader.readGlobal(declaration);
}

std::optional<SchemaElement> Schema::element(const QualifiedName& name) const
{
    const auto found = m_elements.constFind(name);
    return found == m_elements.cend() ? std::nullopt : std::optional(*found);
}

std::optional<std::vector<SchemaElement>> Schema::fieldsOf(const QualifiedName& type) const
{
    std::vector<const Type*> lineage = lineageOf(type);
    // No value means an unknown or a simple type. A complex type without fields gives an empty
    // list instead, and callers rely on the difference.
    if (lineage.empty() || !lineage.front()->isComplex)
        return std::nullopt;
    // The fields of a base come first.
    std::ranges::reverse(lineage);

    // A record has one value for a name. Writing it for each repetition would multiply with every level.
    QSet<QString> names;
    std::vector<SchemaElement> fields;
    for (const Type* ancestor : lineage) {
        for (const Field& field : ancestor->fields) {
            // Only the local name counts, as it is the key in a record. If a base and its
            // extension both declare "id", the one of the base is kept.
            if (!names.contains(field.element.name.localName))
                fields.push_back(resolve(field));
            names.insert(field.element.name.localName);
        }
    }
    return fields;
}

QString Schema::builtInOf(const QualifiedName& type) const
{
    const std::vector<const Type*> lineage = lineageOf(type);
    if (!lineage.empty() && lineage.front()->isComplex)
        return {};
    // If A restricts B and B restricts int, the lineage is A, B and the base of B is the root,
    // "int". A type that is not in the table is its own root, which is how a built-in type is
    // found directly.
    const QualifiedName& root = lineage.empty() ? type : lineage.back()->base;
    return root.namespaceUri == SCHEMA ? root.localName : QString();
}

std::vector<const Schema::Type*> Schema::lineageOf(const QualifiedName& type) const
{
    std::vector<const Type*> lineage;
    // The walk ends at the first name that the table lacks, such as a built-in type or an empty
    // base. The pointers lead into the table, so they must be used before it changes.
    for (auto found = m_types.constFind(type); found != m_types.cend() && lineage.size() < MAX_LINEAGE;
         found = m_types.constFind(found->base)) {
        lineage.push_back(&*found);
    }
    return lineage;
}

SchemaElement Schema::resolve(const Field& field) const
{
    SchemaElement element = field.element;
    if (field.isReference) {
        // Type and nillability come from the global element, whereas the occurrence remains that
        // of the place where it is referred to. If the element was never declared, the type stays
        // empty.
        const SchemaElement global = m_elements.value(element.name);
        element.type = global.type;
        element.isNillable = global.isNillable;
    }
    return element;
}

} // namespace tamo
