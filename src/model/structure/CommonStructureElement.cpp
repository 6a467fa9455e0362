/*
 * Keeps the structure tree of a guide and reads the notes of its nodes. A child is admitted only
 * if accepts allows its type, so code that walks the tree can rely on which kinds lie where. The
 * note is stored as given; the default label comes in when it is read.
 */
#include "model/structure/CommonStructureElement.h"

#include "core/Assign.h"
#include "model/Notes.h"
#include "model/structure/Zones.h"

#include <algorithm>

namespace tamo {

CommonStructureElement::CommonStructureElement(StructureElementType type, int id, QString label)
    : ProjectObject(id)
    , m_type(type)
    , m_label(std::move(label))
{
}

void CommonStructureElement::addChild(CommonStructureElement& child)
{
    // A refused child is neither listed nor given this parent.
    if (!accepts(child.type()))
        return;
    child.m_parent = this;
    m_children.push_back(&child);
}

int CommonStructureElement::getChildIndex(const CommonStructureElement* child) const
{
    const auto found = std::ranges::find(m_children, child);
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

void CommonStructureElement::setProgressStatus(ProgressStatusType status)
{
    // The status is assigned first, so it is stored even when no observer is attached.
    if (assign(m_progressStatus, status) && m_observer)
        m_observer->onProgressStatusChanged(*this);
}

QString CommonStructureElement::note() const
{
    return noteOr(m_note, DEFAULT_NOTE);
}

QString CommonStructureElement::zoneTargetLabel() const
{
    // "in;Open" gives "Open"; a note that holds only the token gives the default label.
    const QString token = GROUP_ELEMENT_INDICATOR.toString() + u';';
    QString label = m_note;
    if (const qsizetype position = label.indexOf(token); position >= 0)
        label.remove(position, token.size());
    return noteOr(label, DEFAULT_NOTE);
}

bool CommonStructureElement::isAGroupElement() const
{
    // Only the first piece counts: "in;Open" is a group element, "Open;in" is not.
    return notePiece(0).trimmed() == GROUP_ELEMENT_INDICATOR;
}

bool CommonStructureElement::accepts(StructureElementType childType) const
{
    using enum StructureElementType;
    const bool isBranching = childType == CHOOSE_ZONE || childType == HELP_ZONE;
    const bool isStepOrZone =
        childType == STEP || isBranching || childType == CONTENT_ZONE || childType == TOP_ZONE;
    switch (m_type) {
    case TOP_ZONE:
        return childType == CHAPTER;
    case CHAPTER:
        return childType == SECTION || isStepOrZone;
    case SECTION:
        return childType == TASK || isStepOrZone;
    case TASK:
        return isStepOrZone;
    case CHOOSE_ZONE:
    case HELP_ZONE:
        // The size is tested before the child is added, so the zone fills up to exactly
        // MAX_CHOICES.
        return childType == CONTENT_ZONE && m_children.size() < CommonZoneVO::MAX_CHOICES;
    case CONTENT_ZONE:
        return childType == STEP || childType == CHAPTER || isBranching;
    case STEP:
        return childType == INSTRUCTION;
    case INSTRUCTION:
        break;
    }
    return false;
}

QString CommonStructureElement::notePiece(int index) const
{
    // An index past the last piece gives an empty label.
    return notePieces(note()).value(index).toString();
}

} // namespace tamo
