/*
 * Parses the bytes of a project file into a pugixml tree, then walks it once, both to refuse deep
 * nesting and to count the elements; either failure becomes an error that names a line.
 */
#include "model/reader/ProjectXml.h"

#include <algorithm>

namespace tamo {

namespace {

/// Finds an element that is nested too deeply, and counts the elements. The walk itself does not recurse.
struct DepthCheck final : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override
    {
        // The document element has depth 0, so with a limit of 500 the 501st level is the first
        // refused.
        if (depth() >= ProjectXml::MAX_DEPTH)
            offender = node;
        elementCount += node.type() == pugi::node_element ? 1 : 0;
        return !offender;
    }

    pugi::xml_node offender;
    std::size_t elementCount = 0;
};

Error errorAt(const QByteArray& text, std::ptrdiff_t offset, const QString& problem)
{
    const auto line =
        std::count(text.begin(), text.begin() + std::clamp<qsizetype>(offset, 0, text.size()), '\n') + 1;
    return {QStringLiteral("The project file cannot be read: %1 (line %2).").arg(problem).arg(line)};
}

} // namespace

Result<std::shared_ptr<const ProjectXml>> ProjectXml::parse(const QByteArray& text)
{
    const auto xml = std::make_shared<ProjectXml>();
    const pugi::xml_parse_result parsed = xml->m_document.load_buffer(text.constData(), text.size());
    if (!parsed)
        return errorAt(text, parsed.offset, QString::fromLatin1(parsed.description()).toLower());

    DepthCheck check;
    if (!xml->m_document.traverse(check)) {
        return errorAt(text, check.offender.offset_debug(),
                       QStringLiteral("elements are nested more than %1 deep").arg(MAX_DEPTH));
    }
    xml->m_elementCount = check.elementCount;
    return std::shared_ptr<const ProjectXml>(xml);
}

} // namespace tamo
