/*
 * Builds the address fragment from the id of a step, or of the one that stands in for it.
 */
#include "playback/LocationFragment.h"

#include "model/TamoModel.h"

namespace tamo {

QString locationFragmentFor(const TamoModel& model, const StepVO& step, const StepVO* lastNonSystemStep)
{
    const StepVO* named = &step;
    if (const auto* systemStep = dynamic_cast<const SystemStepVO*>(&step))
        named =
            systemStep->systemStepId() == SystemStepVO::SYSTEM_STEP_ID_OUTLINE ? nullptr : lastNonSystemStep;

    if (!named || model.isFirstStep(*named) || TamoModel::isLastStep(*named))
        return {};
    return QStringLiteral("stepId=%1").arg(named->id());
}

} // namespace tamo
