/*
 * Holds the nodes of the table of contents, which fetch their children from the tree on the first
 * call of childList() and keep them. A choice also picks its label from flags that the views set,
 * and can be copied for display with its place in the tree kept.
 */
#include "model/outline/OutlineStep.h"

#include "model/outline/OutlineTree.h"

#include <utility>

namespace tamo {

OutlineStep::OutlineStep(OutlineStepType stepType, int stepId, QString label)
    : m_stepType(stepType)
    , m_stepId(stepId)
    , m_label(std::move(label))
{
}

const OutlineStep::List& OutlineStep::childList() const
{
    // The flag is set before the tree is asked, so a node that turns out to have no children is
    // not asked again. Without a tree the list stays as it was filled.
    if (m_tree && !std::exchange(m_hasMadeChildren, true))
        m_tree->createChildrenOutlineSteps(*this);
    return m_children;
}

bool OutlineStep::isGroup() const
{
    return m_stepType == OutlineStepType::GO_GROUP || m_stepType == OutlineStepType::MORE_GROUP;
}

bool OutlineStep::isTargetStep() const
{
    using enum OutlineStepType;
    return m_stepType == TARGET || m_stepType == CHOOSE_ITEM_TARGET || m_stepType == MORE_CHOOSE_ITEM_TARGET;
}

// The children and the flag for them are left out, so the copy asks the tree anew and its children
// point to the copy as their parent.
void OutlineStep::shareOrigin(OutlineStep& copy) const
{
    copy.m_parent = m_parent;
    copy.m_offeringZone = m_offeringZone;
    copy.m_tree = m_tree;
}

QString OutlineStepZone::label() const
{
    if (!opensToDisplayChildren)
        return OutlineStep::label();
    // Either flag of the views is enough to reveal a hidden choice.
    const bool isRevealed =
        !isHidden || isLastVisitedHiddenChooseInApp || isLastSelectedHiddenChooseInOutline;
    return isRevealed ? zoneLabel : HIDDEN_TEXT.toString();
}

std::unique_ptr<OutlineStepZone> OutlineStepZone::clone() const
{
    // The base label is named outright, because the virtual one could return the zone label or the
    // hidden text, and the copy would keep that as its own label.
    auto copy = std::make_unique<OutlineStepZone>(stepType(), stepId(), OutlineStep::label());
    shareOrigin(*copy);
    copy->zoneLabel = zoneLabel;
    copy->isHidden = isHidden;
    copy->opensToDisplayChildren = opensToDisplayChildren;
    copy->isLastVisitedHiddenChooseInApp = isLastVisitedHiddenChooseInApp;
    copy->isLastSelectedHiddenChooseInOutline = isLastSelectedHiddenChooseInOutline;
    return copy;
}

} // namespace tamo
