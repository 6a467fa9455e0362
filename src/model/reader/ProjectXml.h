#pragma once

#include "core/Result.h"

#include <QByteArray>

#include <pugixml.hpp>

#include <cstddef>
#include <memory>

namespace tamo {

/// The parsed text of a project file. Entities are not expanded and nothing outside the text is read.
class ProjectXml {
public:
    /// Deeper nesting makes a project unreadable, so whoever walks this document or its tree may recurse.
    static constexpr int MAX_DEPTH = 500;

    /// The error says what is wrong with the text and where.
    static Result<std::shared_ptr<const ProjectXml>> parse(const QByteArray& text);

    /// The document element.
    pugi::xml_node root() const { return m_document.document_element(); }
    /// How many elements the document holds, which bounds the number of objects that it describes.
    std::size_t elementCount() const { return m_elementCount; }

private:
    pugi::xml_document m_document;
    std::size_t m_elementCount = 0;
};

} // namespace tamo
