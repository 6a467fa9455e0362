/*
 * Builds the tree of rows from the model's outline nodes, a level at a time as rows are opened.
 * The main line is made by buildOrRefresh and deeper levels by openChildren; both go through
 * addRow, which follows a step with rows for its choices. Hidden choices of one pool share a path
 * row, whose node is a copy that is replaced when a choice is recorded or revealed, or the row is
 * closed. Such a replacement needs a row without children, so cleanUp deletes them first.
 */
#include "views/systemsteps/outline/OutlineRows.h"

#include "model/TamoModel.h"
#include "views/systemsteps/outline/OutlineChoices.h"

#include <algorithm>
#include <set>

namespace tamo {

namespace {

using Kind = OutlineRow::Kind;

/// Hidden choices of the same pool share one row.
struct Pool {
    const OutlineStep* key = nullptr;
    bool showsRecordedChoice = true;
};

/// The main line has one pool for a step. In a path each group has its own, and in a topic the groups share
/// one.
Pool poolOf(const OutlineStepZone& choice, const OutlineRow* parentRow)
{
    const OutlineStep* holder = choice.parentOutlineStep();
    // On the main line the key stays null, so the hidden choices of one step fall into one pool,
    // whatever group holds them.
    if (!parentRow)
        return {};
    if (parentRow->kind() == Kind::Topic && holder->isGroup())
        return {.showsRecordedChoice = false};
    return {.key = holder};
}

// Needs a choice with a first step, which canOpen checks.
std::unique_ptr<OutlineStep> targetNodeFor(const OutlineStepZone& choice)
{
    using enum OutlineStepType;
    const OutlineStepType type = choice.stepType() == CHOOSE ? CHOOSE_ITEM_TARGET : MORE_CHOOSE_ITEM_TARGET;
    return std::make_unique<OutlineStep>(type, firstStepOf(choice)->stepId(), choice.zoneLabel);
}

const OutlineStepZone* choiceLeadingTo(int stepId, const OutlineRow& path)
{
    const OutlineStepZone& shown = *path.choice();
    // A hidden path stands for its alternatives too, so the match can be a choice that it doesn't
    // show at present.
    for (const OutlineStepZone* choice : shown.isHidden ? alternativesOf(shown) : OutlineChoices{&shown}) {
        if (const OutlineStep* first = firstStepOf(*choice); first && first->stepId() == stepId)
            return choice;
    }
    return nullptr;
}

} // namespace

OutlineRows::OutlineRows(const TamoModel& model)
    : m_model(model)
{
}

const OutlineRow::List& OutlineRows::levelOf(const OutlineRow& row) const
{
    return row.parent() ? row.parent()->children : m_topLevel;
}

OutlineRow* OutlineRows::rowBefore(const OutlineRow& row) const
{
    const OutlineRow::List& level = levelOf(row);
    const auto place = std::ranges::find(level, &row, &std::unique_ptr<OutlineRow>::get);
    return place == level.begin() ? nullptr : std::prev(place)->get();
}

void OutlineRows::buildOrRefresh()
{
    if (m_topLevel.empty()) {
        for (const auto& step : m_model.outlineStepList())
            addRow(nullptr, *step);
        return;
    }
    // Needs the hidden paths closed, since setOutlineStep asserts that a row has no children.
    for (const auto& row : m_topLevel) {
        if (row->isHiddenPath())
            refreshHiddenPath(*row);
    }
}

bool OutlineRows::canOpen(const OutlineRow& row) const
{
    return row.choice() ? hasContent(*row.choice()) : !row.outlineStep().childList().empty();
}

void OutlineRows::openChildren(OutlineRow& row)
{
    // The steps of a choice open under its path, so here it gets a single target row made for it.
    if (row.kind() == Kind::Choice) {
        addRow(&row, targetNodeFor(*row.choice()));
        return;
    }
    for (const auto& child : row.outlineStep().childList())
        addRow(&row, *child);
}

void OutlineRows::cleanUp(OutlineRow& row)
{
    row.glows = false;
    row.isExpanded = false;
    row.holdsStepOpen = false;
    row.endOfMove = {};
    // A hidden path that wasn't open keeps the choice it shows, even a revealed one.
    if (row.children.empty())
        return;
    row.children.clear();
    if (row.isHiddenPath())
        revertHiddenPath(row);
}

void OutlineRows::cleanUp(const OutlineRow::List& level)
{
    for (const auto& row : level)
        cleanUp(*row);
}

OutlineRows::Destination OutlineRows::destinationOf(const OutlineRow& target) const
{
    const int stepId = target.outlineStep().stepId();
    // For a target under a choice of a step, the step's children are searched first, then the
    // level that the step itself stands in.
    for (const OutlineRow* above = target.parent(); above; above = above->parent()) {
        for (const auto& row : levelOf(*above)) {
            const auto* choice = row->kind() == Kind::Path ? choiceLeadingTo(stepId, *row) : nullptr;
            if (choice || (row->widens() && row->outlineStep().stepId() == stepId))
                return {row.get(), choice};
        }
    }
    return {};
}

void OutlineRows::reveal(OutlineRow& path, const OutlineStepZone& choice)
{
    auto node = pathNodeFor(choice);
    node->isLastSelectedHiddenChooseInOutline = true;
    path.setOutlineStep(std::move(node));
}

void OutlineRows::addRow(OutlineRow* parent, const OutlineStep& node)
{
    OutlineRow::List& level = parent ? parent->children : m_topLevel;
    OutlineRow& row = *level.emplace_back(std::make_unique<OutlineRow>(++m_lastRowId, parent, node));
    // Whatever opens among a row's children shows at once that it is, or leads to, the step last selected.
    // A target only shows the way there.
    row.glows = parent && row.kind() != Kind::Target && node.stepId() == m_outlineSelectedStepId;
    // The paths are appended to the step's own level, directly after it.
    if (row.kind() == Kind::Step)
        addPathRows(parent, node);
}

void OutlineRows::addRow(OutlineRow* parent, std::unique_ptr<OutlineStep> ownNode)
{
    OutlineRow::List& level = parent ? parent->children : m_topLevel;
    level.push_back(std::make_unique<OutlineRow>(++m_lastRowId, parent, std::move(ownNode)));
}

void OutlineRows::addPathRows(OutlineRow* parent, const OutlineStep& step)
{
    // Asking a node for its children makes them, which most steps of a long guide can be spared.
    if (!m_model.getElementById<StepVO>(step.stepId())->hasChooseOperator())
        return;
    const OutlineChoices choices = choicesOf(step);
    // One choice with content is enough for the others to be considered too.
    if (std::ranges::none_of(choices, [this](const auto* choice) { return hasContent(*choice); }))
        return;

    std::set<const OutlineStep*> shownPools;
    for (const OutlineStepZone* choice : choices) {
        const Pool pool = poolOf(*choice, parent);
        const int recordedId = pool.showsRecordedChoice ? recordedIdOf(*choice) : 0;
        const bool isPassedOver = recordedId > 0 && recordedId != choice->stepId();
        // Take hidden choices 5, 7 and 9 in one pool. With 7 recorded, 5 and 9 are passed over,
        // and the || keeps 5 from claiming the pool before 7. With nothing recorded, 5 claims it
        // and the others are dropped.
        if (choice->isHidden && (isPassedOver || !shownPools.insert(pool.key).second))
            continue;
        auto node = pathNodeFor(*choice);
        node->isLastVisitedHiddenChooseInApp &= pool.showsRecordedChoice;
        addRow(parent, std::move(node));
    }
}

void OutlineRows::refreshHiddenPath(OutlineRow& path)
{
    const OutlineStepZone& shown = *path.choice();
    const OutlineStepZone* choice = recordedAlternativeOf(shown);
    // A recorded id that fits none of the alternatives gives the last one; no record gives the
    // first.
    if (!choice)
        choice = recordedIdOf(shown) > 0 ? alternativesOf(shown).back() : alternativesOf(shown).front();
    // The copy is finished before the old node, to which shown refers, is destroyed.
    path.setOutlineStep(pathNodeFor(*choice));
}

void OutlineRows::revertHiddenPath(OutlineRow& path)
{
    const OutlineStepZone* recorded = recordedAlternativeOf(*path.choice());
    // The copy drops the mark that reveal set, so without a recorded choice the path is concealed
    // again.
    path.setOutlineStep(pathNodeFor(recorded ? *recorded : *path.choice()));
}

bool OutlineRows::hasContent(const OutlineStepZone& choice) const
{
    const OutlineStep* first = firstStepOf(choice);
    return first && !m_model.getElementById<StepVO>(first->stepId())->children().empty();
}

int OutlineRows::recordedIdOf(const OutlineStepZone& choice) const
{
    const auto* content = m_model.getElementById<ContentZoneVO>(choice.stepId());
    return content && content->chooseZone() ? content->chooseZone()->selectedContentId() : 0;
}

const OutlineStepZone* OutlineRows::recordedAlternativeOf(const OutlineStepZone& choice) const
{
    const OutlineChoices choices = alternativesOf(choice);
    const auto recorded = std::ranges::find(choices, recordedIdOf(choice), &OutlineStep::stepId);
    return recorded == choices.end() ? nullptr : *recorded;
}

std::unique_ptr<OutlineStepZone> OutlineRows::pathNodeFor(const OutlineStepZone& choice) const
{
    // The flags are changed on a copy, so the node passed in keeps its own.
    auto node = choice.clone();
    node->opensToDisplayChildren = true;
    node->isLastVisitedHiddenChooseInApp = choice.isHidden && recordedIdOf(choice) == choice.stepId();
    node->isLastSelectedHiddenChooseInOutline = false;
    return node;
}

} // namespace tamo
