/*
 * Gives each row a fixed kind, worked out from its node, and lets that node be either one held
 * elsewhere or one that the row owns.
 */
#include "views/systemsteps/outline/OutlineRow.h"

namespace tamo {

namespace {

OutlineRow::Kind kindOf(const OutlineStep& node)
{
    using enum OutlineRow::Kind;
    if (node.isGroup())
        return Group;
    if (node.isTargetStep())
        return Target;
    if (node.hasTargetStep())
        return Response;
    // OutlineRows::pathNodeFor sets this flag on its copies, which is what turns a choice into a
    // path.
    if (const auto* choice = dynamic_cast<const OutlineStepZone*>(&node))
        return choice->opensToDisplayChildren ? Path : Choice;
    return node.stepType() == OutlineStepType::MORE ? Topic : Step;
}

} // namespace

OutlineRow::OutlineRow(int id, OutlineRow* parent, const OutlineStep& node)
    : m_id(id)
    , m_parent(parent)
    , m_node(&node)
    , m_kind(kindOf(node))
{
}

OutlineRow::OutlineRow(int id, OutlineRow* parent, std::unique_ptr<OutlineStep> ownNode)
    : OutlineRow(id, parent, *ownNode)
{
    m_ownNode = std::move(ownNode);
}

void OutlineRow::setOutlineStep(std::unique_ptr<OutlineStep> ownNode)
{
    // The kind is settled at construction, so the new node must yield the same one.
    Q_ASSERT(children.empty() && kindOf(*ownNode) == m_kind);
    m_ownNode = std::move(ownNode);
    m_node = m_ownNode.get();
}

const OutlineStepZone* OutlineRow::choice() const
{
    return dynamic_cast<const OutlineStepZone*>(m_node);
}

bool OutlineRow::isConcealed() const
{
    // isHiddenPath comes first, as choice() is null for rows such as steps.
    return isHiddenPath() && !choice()->isLastVisitedHiddenChooseInApp
           && !choice()->isLastSelectedHiddenChooseInOutline;
}

} // namespace tamo
