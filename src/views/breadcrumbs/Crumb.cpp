/*
 * Turns a trail, or a single system step, into crumbs with a type and a label. TypeChooser
 * remembers the last family and letter, so it must meet the elements once each, root first, and a
 * new one serves each trail. System steps take their type from their id instead.
 */
#include "views/breadcrumbs/Crumb.h"

#include "model/Notes.h"
#include "model/structure/SystemStepVO.h"
#include "model/structure/Zones.h"

#include <array>

namespace tamo {

namespace {

using enum CrumbType;
using enum StructureElementType;

using Family = std::array<CrumbType, 3>;
// Families are told apart by address, so familyOf must return pointers to these three objects.
constexpr Family CHOOSE{TYPE_CHOOSE_A, TYPE_CHOOSE_B, TYPE_CHOOSE_C};
constexpr Family MORE{TYPE_MORE_A, TYPE_MORE_B, TYPE_MORE_C};
constexpr Family MORE_CHOOSE{TYPE_MORE_CHOOSE_A, TYPE_MORE_CHOOSE_B, TYPE_MORE_CHOOSE_C};

/// The element's parent is a content zone of a zone of that kind.
bool liesInContentOf(StructureElementType zoneType, const CommonStructureElement& element)
{
    const CommonStructureElement* content = element.parent();
    return content && content->type() == CONTENT_ZONE && content->parent()
           && content->parent()->type() == zoneType;
}

/// Gives the elements of a trail their types, from the root on.
class TypeChooser {
public:
    CrumbType next(const CommonStructureElement& element)
    {
        const Family* family = familyOf(element);
        if (!family)
            return TYPE_STEP;
        // The same family again moves on a letter, and another starts at A: four choices in a row
        // get A, B, C, A. A plain step has returned above and leaves the count alone.
        m_letter = family == m_family ? (m_letter + 1) % family->size() : 0;
        m_family = family;
        return family->at(m_letter);
    }

private:
    const Family* familyOf(const CommonStructureElement& element) const
    {
        // Whatever follows a further topic belongs to it.
        const bool isInMoreLayer = m_family && m_family != &CHOOSE;
        // The element is itself the content zone here, so the test for a help zone starts from its
        // parent. Once MORE or MORE_CHOOSE has been given, CHOOSE cannot come again in this trail.
        if (element.type() == CONTENT_ZONE)
            return isInMoreLayer || liesInContentOf(HELP_ZONE, *element.parent()) ? &MORE_CHOOSE : &CHOOSE;
        if (liesInContentOf(HELP_ZONE, element) || (isInMoreLayer && liesInContentOf(CHOOSE_ZONE, element)))
            return &MORE;
        return nullptr;
    }

    const Family* m_family = nullptr;
    std::size_t m_letter = 0;
};

QString parseCrumbLabel(const CommonStructureElement& choice)
{
    const QString note = choice.note();
    const QList<QStringView> pieces = notePieces(note);
    // A note in one piece is used untrimmed, one in several gives its last piece, and an empty
    // result falls back to the element's label.
    const QString label = pieces.size() == 1 ? note : pieces.last().trimmed().toString();
    return label.isEmpty() ? choice.label() : label;
}

CrumbType getSystemStepType(const SystemStepVO& step)
{
    switch (step.systemStepId()) {
    case SystemStepVO::SYSTEM_STEP_ID_RATE:
        return TYPE_SYSTEM_STEP_RATE;
    case SystemStepVO::SYSTEM_STEP_ID_OUTLINE:
        return TYPE_SYSTEM_STEP_OUTLINE;
    case SystemStepVO::SYSTEM_STEP_ID_FEEDBACK:
        return TYPE_SYSTEM_STEP_FEEDBACK;
    case SystemStepVO::SYSTEM_STEP_ID_NOTE:
        return TYPE_SYSTEM_STEP_NOTE;
    case SystemStepVO::SYSTEM_STEP_ID_CONTACT:
        return TYPE_SYSTEM_STEP_CONTACT;
    }
    // Any other id looks like a plain step.
    return TYPE_STEP;
}

} // namespace

std::vector<Crumb> crumbsOf(const Trail& trail)
{
    std::vector<Crumb> crumbs;
    TypeChooser types;
    for (CommonStructureElement* element : trail) {
        crumbs.push_back({element, types.next(*element),
                          element->type() == CONTENT_ZONE ? parseCrumbLabel(*element) : element->label()});
    }
    return crumbs;
}

Crumb crumbOf(SystemStepVO& step)
{
    return {&step, getSystemStepType(step), step.label()};
}

} // namespace tamo
