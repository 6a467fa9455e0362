/*
 * Puts steps and forms back to their unplayed state in the model. Steps and forms are saved
 * separately, each only after its own loop has gone through the whole list.
 */
#include "playback/ProgressResets.h"

#include "model/TamoModel.h"

namespace tamo::ProgressResets {

void resetStepStatus(TamoModel& model)
{
    for (StepVO* step : model.steps()) {
        step->setProgressStatus(ProgressStatusType::NOT_SEEN);
        step->feedback().reset();
        CommonStructureElement* parent = step->parent();
        if (!parent)
            continue;
        parent->setProgressStatus(ProgressStatusType::NOT_SEEN);
        // A parent without a parent of its own also casts to null, so only steps below a choose
        // zone clear a selection.
        if (auto* zone = dynamic_cast<ChooseZoneVO*>(parent->parent()))
            zone->setSelectedContentId(0);
    }
    model.resetStepHistoryList();
    model.saveRestore().saveStepInfo();
}

void resetAllFormsProgress(TamoModel& model)
{
    for (SendableForm* form : model.forms()) {
        const auto* action = dynamic_cast<const OperatorFormVO*>(form);
        // Forms of another type cast to null and so are never final.
        const bool isFinal = action && action->onlyOnce() && action->sentSuccessfully();
        if (!isFinal)
            form->resetProgress();
    }
    model.saveRestore().saveFormInfo();
}

} // namespace tamo::ProgressResets
