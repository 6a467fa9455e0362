/*
 * Turns the project's steps and zones into the nodes of the table of contents, one level at a
 * time. The constructor makes only the first level; a node's first childList() call comes back to
 * createChildrenOutlineSteps(), which adds responses below a step and steps below a choice or
 * topic. Zones already entered on the way up are skipped, which keeps every path finite. Nodes
 * hold plain pointers to the tree and to their parents, so the tree must outlive their use.
 */
#include "model/outline/OutlineTree.h"

#include "model/Notes.h"
#include "model/Project.h"
#include "model/structure/StepVO.h"
#include "model/structure/Zones.h"

namespace tamo {

namespace {

using enum OutlineStepType;

// Tells whether choices below the node get the MORE_ types. Group types are not among these, so
// callers pass the node above a group, not the group.
bool isInsideMore(const OutlineStep& node)
{
    const OutlineStepType type = node.stepType();
    return type == MORE || type == MORE_STEP || type == MORE_CHOOSE || type == MORE_CHOOSE_ITEM;
}

} // namespace

OutlineTree::OutlineTree(const Project& project)
    : m_project(project)
{
    // Ids without a step in the registry are passed over, as are the start and end screens. These
    // nodes are not adopted, so their parent stays null.
    for (const int id : project.mainLineStepIds) {
        if (const auto* step = project.objects.find<StepVO>(id); step && !project.isStartOrEndScreen(*step))
            m_firstLevel.push_back(makeNode(STEP, *step));
    }
}

bool OutlineTree::isVerified(const OutlineStep& node) const
{
    // A group bears the id of its zone, but the zone's progress says nothing about the run, so a
    // group is never verified.
    const auto* element = m_project.objects.find<CommonStructureElement>(node.stepId());
    if (!element || node.isGroup())
        return false;

    // In a form, the choice that is selected now counts, not the ones that were seen before. The
    // node type matters, since other nodes can stand for the same element.
    const bool isChoice = node.stepType() == CHOOSE || node.stepType() == MORE_CHOOSE;
    const auto* zone = dynamic_cast<const ChooseZoneVO*>(element->parent());
    if (isChoice && zone && zone->isFormChoose())
        return zone->selectedContentId() == element->id();
    return element->progressStatus() != ProgressStatusType::NOT_SEEN;
}

// The id decides what is added: a step gets its responses, a content zone its steps. For any other
// element the node stays a leaf.
void OutlineTree::createChildrenOutlineSteps(const OutlineStep& node) const
{
    if (const auto* step = m_project.objects.find<StepVO>(node.stepId()))
        addResponsesOf(*step, node);
    else if (const auto* content = m_project.objects.find<ContentZoneVO>(node.stepId()))
        addStepsOf(*content, node);
}

void OutlineTree::addStepsOf(const ContentZoneVO& content, const OutlineStep& node) const
{
    if (isOnPath(content, node))
        return;
    const OutlineStepType choiceItem = isInsideMore(node) ? MORE_CHOOSE_ITEM : CHOOSE_ITEM;
    // Children of the content that are not steps get no node.
    for (const CommonStructureElement* child : content.children()) {
        if (child->type() == StructureElementType::STEP)
            adopt(node, makeNode(content.chooseZone() ? choiceItem : MORE_STEP, *child));
    }
}

// The order of the blocks is the order of the children: go responses, choices, skip, return, help
// topics.
void OutlineTree::addResponsesOf(const StepVO& step, const OutlineStep& node) const
{
    const bool hasNext = step.nextStepId() != StepVO::NONE;
    const bool offersOwnResponses = !step.hasChooseOperator() && !step.isHidden();
    const QString note = step.note();

    // Every piece of the note that is not empty becomes a response of its own, so two pieces give
    // two GO nodes with the same target.
    if (offersOwnResponses && hasNext && !step.isRandom()) {
        for (const QStringView label : notePieces(note)) {
            if (!label.isEmpty())
                addGo(node, step.nextStepId(), label.toString());
        }
    }
    if (const ChooseZoneVO* zone = m_project.chooseZoneOf(step))
        addContentsOf(*zone, node);
    if (const auto* skip = step.firstOperator<OperatorSkipVO>(); skip && skip->targetId() > 0)
        addGo(node, skip->targetId(), skip->note());
    // A return is offered only where there is no next step, so a step never has both go and return
    // responses. Here the note stays whole as one label.
    if (offersOwnResponses && !hasNext && step.returnStepId() != StepVO::NONE) {
        if (OutlineStep* response = addGo(node, step.returnStepId(), note))
            response->m_isReturn = true;
    }
    if (const HelpZoneVO* zone = m_project.helpZoneOf(step))
        addContentsOf(*zone, node);
}

// Adjacent grouped contents share one group node. For contents A and B grouped, C not, D grouped,
// the node gets a group with A and B, then C, then a second group with D.
void OutlineTree::addContentsOf(const CommonZoneVO& zone, const OutlineStep& node) const
{
    if (isOnPath(zone, node))
        return;
    const bool isChoose = zone.type() == StructureElementType::CHOOSE_ZONE;
    const auto& contents = zone.children();

    const OutlineStep* group = nullptr;
    for (std::size_t index = 0; index < contents.size(); ++index) {
        const auto& content = static_cast<const ContentZoneVO&>(*contents[index]);
        if (content.isAGroupElement() && !group)
            group = &adopt(node, std::make_unique<OutlineStep>(isChoose ? GO_GROUP : MORE_GROUP, zone.id(),
                                                               zone.label()));
        // The entry is made from the node even when a group adopts it, because its type depends on
        // whether that node is inside a topic. The offering zone is what isOnPath() later looks
        // for.
        adopt(group ? *group : node, makeEntry(content, node)).m_offeringZone = &zone;

        const bool runGoesOn = content.isAGroupElement() && index + 1 < contents.size()
                               && contents[index + 1]->isAGroupElement();
        if (runGoesOn)
            continue;
        // Reached at the end of a run or after a single content, so a one-choice zone shows its
        // first run whole, or just its first content.
        if (isChoose && zone.isOneChoiceChoose())
            return;
        group = nullptr;
    }
}

// Null where the target is not in the registry; then nothing is added. Both nodes are made without
// a tree, so the target is a leaf and the outline does not follow the jump any further.
OutlineStep* OutlineTree::addGo(const OutlineStep& node, int targetId, const QString& label) const
{
    const auto* target = m_project.objects.find<CommonStructureElement>(targetId);
    if (!target)
        return nullptr;
    OutlineStep& response = adopt(node, std::make_unique<OutlineStep>(GO, targetId, label));
    adopt(response, std::make_unique<OutlineStep>(TARGET, targetId, target->label()));
    return &response;
}

std::unique_ptr<OutlineStep> OutlineTree::makeNode(OutlineStepType type,
                                                   const CommonStructureElement& element) const
{
    auto node = std::make_unique<OutlineStep>(type, element.id(), element.label());
    node->m_tree = this;
    return node;
}

std::unique_ptr<OutlineStep> OutlineTree::makeEntry(const ContentZoneVO& content,
                                                    const OutlineStep& node) const
{
    const ChooseZoneVO* zone = content.chooseZone();
    if (!zone)
        return makeNode(MORE, content);

    // The choice needs its own class here, since only that one can conceal its label.
    auto choice = std::make_unique<OutlineStepZone>(isInsideMore(node) ? MORE_CHOOSE : CHOOSE, content.id(),
                                                    content.label());
    choice->m_tree = this;
    choice->zoneLabel = content.zoneTargetLabel();
    choice->isHidden = zone->isHiddenChoose() || zone->isRandomChoose();
    return choice;
}

// The returned reference stays valid when the list grows, because the list holds pointers to the
// nodes.
OutlineStep& OutlineTree::adopt(const OutlineStep& parent, std::unique_ptr<OutlineStep> child)
{
    child->m_parent = &parent;
    return *parent.m_children.emplace_back(std::move(child));
}

// Walks from the node up to the first level. If a step below a choice of zone 7 offers zone 7
// again, the choice's offering zone matches and the zone is not entered.
bool OutlineTree::isOnPath(const CommonZoneVO& zone, const OutlineStep& node)
{
    for (const OutlineStep* above = &node; above; above = above->m_parent) {
        // The node itself may stand for the very zone whose steps are being made, so its id does
        // not count. A group has the id of its zone without being an entry into it.
        const bool standsForZone = above != &node && !above->isGroup() && above->stepId() == zone.id();
        if (standsForZone || above->m_offeringZone == &zone)
            return true;
    }
    return false;
}

} // namespace tamo
