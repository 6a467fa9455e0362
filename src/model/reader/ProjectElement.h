#pragma once

#include "model/IMediaElement.h"

#include <QPointF>
#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <string_view>

namespace tamo {

/// An element of a project file, whose attributes it reads as the format's kinds of value.
/// An attribute that is absent reads like an empty one.
class ProjectElement {
public:
    ProjectElement(pugi::xml_node node)
        : m_node(node)
    {
    }

    pugi::xml_node node() const { return m_node; }
    /// Text between the elements is among them, with an empty name.
    auto children() const { return m_node.children(); }

    bool isNamed(std::string_view name) const { return m_node.name() == name; }
    bool isNamedInAnyCase(const char* name) const { return qstricmp(m_node.name(), name) == 0; }
    bool hasTypeInAnyCase(const char* type) const { return qstricmp(value("type"), type) == 0; }

    bool has(const char* attribute) const { return !m_node.attribute(attribute).empty(); }
    std::string_view raw(const char* attribute) const { return value(attribute); }

    QString text(const char* attribute) const;
    QString escapedText(const char* attribute) const;
    bool flag(const char* attribute) const { return raw(attribute) == "true"; }
    int integer(const char* attribute) const;
    unsigned unsignedInteger(const char* attribute) const;
    double real(const char* attribute) const;
    /// "x,y". Without a comma the second is not a number.
    QPointF pair(const char* attribute) const;
    QPoint integerPair(const char* attribute) const;
    /// "#RRGGBB".
    std::uint32_t color(const char* attribute) const;

    int id() const { return integer("id"); }
    Period period() const { return {integer("startTime"), integer("duration")}; }

private:
    const char* value(const char* attribute) const { return m_node.attribute(attribute).value(); }

    pugi::xml_node m_node;
};

} // namespace tamo
