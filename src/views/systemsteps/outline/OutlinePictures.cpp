/*
 * Turns a row's kind, step type and place in the tree into keys of EmbeddedImages. Backgrounds
 * come from colourOf, which is applied to a target's destination row, found through OutlineRows,
 * before the target form is swapped in. Nested paths and topics cycle through three colours, and
 * markers are gathered by climbing the parents. Status and tag icons are settled from the node,
 * the model and the current step.
 */
#include "views/systemsteps/outline/OutlinePictures.h"

#include "model/TamoModel.h"
#include "views/systemsteps/outline/OutlineLayout.h"
#include "views/systemsteps/outline/OutlineRows.h"

#include <algorithm>
#include <array>

namespace tamo {

namespace {

using Key = EmbeddedImages::Key;
using Kind = OutlineRow::Kind;
using enum EmbeddedImages::Key;
using enum OutlineStepType;

/// Three colours that tell nested paths or topics apart.
using Cycle = std::array<Key, 3>;

constexpr Cycle PATHS{outlineStepRectanglePathA, outlineStepRectanglePathB, outlineStepRectanglePathC};
constexpr Cycle MORE_PATHS{outlineStepRectanglePathMoreA, outlineStepRectanglePathMoreB,
                           outlineStepRectanglePathMoreC};
constexpr Cycle MORE_STEPS{outlineStepRectangleStepMoreA, outlineStepRectangleStepMoreB,
                           outlineStepRectangleStepMoreC};
constexpr Cycle PATH_MARKERS{outlineStepMarkerPathA, outlineStepMarkerPathB, outlineStepMarkerPathC};
constexpr Cycle MORE_PATH_MARKERS{outlineStepMarkerPathMoreA, outlineStepMarkerPathMoreB,
                                  outlineStepMarkerPathMoreC};

struct TargetForm {
    Key plain;
    Key target;
};

constexpr TargetForm TARGET_FORMS[] = {
    {outlineStepRectangleStep, outlineStepRectangleTargetStep},
    {outlineStepRectangleStepMoreA, outlineStepRectangleTargetMoreStepA},
    {outlineStepRectangleStepMoreB, outlineStepRectangleTargetMoreStepB},
    {outlineStepRectangleStepMoreC, outlineStepRectangleTargetMoreStepC},
    {outlineStepRectanglePathA, outlineStepRectangleTargetPathA},
    {outlineStepRectanglePathB, outlineStepRectangleTargetPathB},
    {outlineStepRectanglePathC, outlineStepRectangleTargetPathC},
    {outlineStepRectanglePathMoreA, outlineStepRectangleTargetMorePathA},
    {outlineStepRectanglePathMoreB, outlineStepRectangleTargetMorePathB},
    {outlineStepRectanglePathMoreC, outlineStepRectangleTargetMorePathC},
};

Key targetFormOf(Key background)
{
    // A colour without an entry, such as outlineStepRectangleResponseMore, comes back unchanged.
    const auto* form = std::ranges::find(TARGET_FORMS, background, &TargetForm::plain);
    return form == std::end(TARGET_FORMS) ? background : form->target;
}

/// Goes one colour on for each path around this one in its column.
Key pathColour(const Cycle& cycle, const OutlineRow& path)
{
    // The count stops at the first ancestor of another kind, so a path opened under a step starts
    // at the first colour. A path inside three others gives 3 % 3 = 0, the first colour again.
    std::size_t nesting = 0;
    for (const OutlineRow* above = path.parent(); above && above->kind() == Kind::Path;
         above = above->parent())
        ++nesting;
    return cycle[nesting % cycle.size()];
}

/// Goes one colour on for each topic around the step's own.
Key moreStepColour(const OutlineRow& step)
{
    // Unlike paths, topics are counted right up to the top level, whatever lies between. One topic
    // gives index 0, and four give 3 % 3 = 0 again.
    std::size_t topics = 0;
    for (const OutlineRow* above = step.parent(); above; above = above->parent())
        topics += above->kind() == Kind::Topic;
    return MORE_STEPS[(topics - 1) % MORE_STEPS.size()];
}

/// The background that a row has by its type and its place, concealed or not.
Key colourOf(const OutlineRow& row)
{
    // A choice is settled before its type is looked at, since CHOOSE or MORE_CHOOSE would give it
    // a path's colour.
    if (row.kind() == Kind::Choice)
        return outlineStepRectangleResponseGo;
    switch (row.outlineStep().stepType()) {
    case GO:
        return outlineStepRectangleResponseGo;
    case MORE:
        return outlineStepRectangleResponseMore;
    case GO_GROUP:
        return outlineStepRectangleResponseGroupGo;
    case MORE_GROUP:
        return outlineStepRectangleResponseGroupMore;
    case CHOOSE:
        return pathColour(PATHS, row);
    case MORE_CHOOSE:
        return pathColour(MORE_PATHS, row);
    case MORE_STEP:
    case MORE_CHOOSE_ITEM:
        return moreStepColour(row);
    case TARGET:
        return outlineStepRectangleTargetStep;
    case CHOOSE_ITEM_TARGET:
        return outlineStepRectangleTargetPathA;
    default:
        return outlineStepRectangleStep;
    }
}

/// What a path or group adds to the markers of its children.
Key layerMarkerOf(const OutlineRow& row)
{
    // Expects a path or group; markersOf passes no other kind.
    const OutlineStepType type = row.outlineStep().stepType();
    if (row.kind() == Kind::Group)
        return type == GO_GROUP ? outlineStepMarkerResponseGroupGo : outlineStepMarkerResponseGroupMore;
    return pathColour(type == CHOOSE ? PATH_MARKERS : MORE_PATH_MARKERS, row);
}

} // namespace

OutlinePictures::OutlinePictures(const TamoModel& model, const OutlineRows& rows, const StepVO* currentStep)
    : m_model(model)
    , m_rows(rows)
    , m_currentStep(currentStep)
{
}

Key OutlinePictures::backgroundOf(const OutlineRow& row) const
{
    if (row.isConcealed())
        return outlineStepRectanglePathHidden;
    if (isTargetOfEnd(row))
        return outlineStepRectangleTargetHome;
    // The destination is asked for colourOf, not backgroundOf, so a target leading to a concealed
    // path has the target form of the path's real colour. With no destination, the target's own
    // type decides.
    const OutlineRow* destination = row.kind() == Kind::Target ? m_rows.destinationOf(row).row : nullptr;
    return destination ? targetFormOf(colourOf(*destination)) : colourOf(row);
}

std::vector<Key> OutlinePictures::markersOf(const OutlineRow& row)
{
    if (!row.parent())
        return {outlineStepMarkerHome};
    if (!row.parent()->stacksChildren())
        return {};
    // A stacking parent adds one marker after those it has itself. A group member in a path of the
    // main line gets home, path, group; a row opened by a step starts a new column and gets none.
    std::vector<Key> markers = markersOf(*row.parent());
    markers.push_back(layerMarkerOf(*row.parent()));
    return markers;
}

int OutlinePictures::markersX(const OutlineRow& row)
{
    // There is a front() to read here, as a row under a stacking parent gets at least that
    // parent's marker.
    const bool repeatsHome =
        row.parent() && row.parent()->stacksChildren() && markersOf(row).front() == outlineStepMarkerHome;
    return repeatsHome ? OutlineLayout::GROUP_MARKER_OFFSET : 0;
}

std::optional<Key> OutlinePictures::statusIconOf(const OutlineRow& row) const
{
    const OutlineStep& node = row.outlineStep();
    // Being here outranks being verified. A response, whose node has a target step, is left out
    // even where its id matches.
    if (m_currentStep && node.stepId() == m_currentStep->id() && !node.hasTargetStep())
        return outlineStepIconHere;
    return m_model.isOutlineStepVerified(node) ? std::optional(verification) : std::nullopt;
}

std::optional<Key> OutlinePictures::tagIconOf(const OutlineRow& row) const
{
    if (row.outlineStep().isReturn())
        return goReturn;
    return isTargetOfEnd(row) ? std::optional(goEnd) : std::nullopt;
}

bool OutlinePictures::isTargetOfEnd(const OutlineRow& row) const
{
    if (row.kind() != Kind::Target)
        return false;
    const auto* step = m_model.getElementById<StepVO>(row.outlineStep().stepId());
    return step && TamoModel::isLastStep(*step);
}

} // namespace tamo
