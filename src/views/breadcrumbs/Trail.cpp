#include "views/breadcrumbs/Trail.h"

#include "model/TamoModel.h"

#include <algorithm>
#include <unordered_set>

namespace tamo {

namespace {

CommonStructureElement* firstChildOf(const CommonStructureElement* element)
{
    return element && !element->children().empty() ? element->children().front() : nullptr;
}

/// A help zone belongs to the step that offers it, which is the one that its first topic returns to.
CommonStructureElement* towardsRoot(const CommonStructureElement& element, const TamoModel& model)
{
    if (element.type() != StructureElementType::HELP_ZONE)
        return element.parent();
    const auto* firstStep = dynamic_cast<const StepVO*>(firstChildOf(firstChildOf(&element)));
    return firstStep ? model.getElementById<CommonStructureElement>(firstStep->returnStepId()) : nullptr;
}

bool endsTheWalk(const CommonStructureElement& element, const TamoModel& model)
{
    const auto* step = dynamic_cast<const StepVO*>(&element);
    return step
           && (model.isFirstStep(*step) || TamoModel::isLastStep(*step)
               || dynamic_cast<const SystemStepVO*>(step));
}

bool hasCrumb(const CommonStructureElement& element)
{
    const auto* content = dynamic_cast<const ContentZoneVO*>(&element);
    return content ? content->chooseZone() != nullptr : element.type() == StructureElementType::STEP;
}

} // namespace

Trail trailOf(StepVO& step, const TamoModel& model)
{
    Trail trail;
    // A topic may return into its own help zone, and so lead the walk round in a circle.
    std::unordered_set<const CommonStructureElement*> met;
    for (CommonStructureElement* element = &step;
         element && !endsTheWalk(*element, model) && met.insert(element).second;
         element = towardsRoot(*element, model)) {
        if (hasCrumb(*element))
            trail.push_back(element);
    }
    std::ranges::reverse(trail);
    return trail;
}

} // namespace tamo
