#pragma once

#include "model/DocumentVO.h"
#include "model/ObjectRegistry.h"
#include "model/Records.h"

#include <vector>

namespace tamo {

class ChooseZoneVO;
class HelpZoneVO;
class OperatorChooseVO;
class SendableForm;
class StepVO;

/// All that one parse makes. The rest of the player reaches it through TamoModel, which describes the
/// members.
struct Project {
    int firstStepId() const;
    bool isFirstStep(const StepVO& step) const;
    static bool isLastStep(const StepVO& step);
    bool isStartOrEndScreen(const StepVO& step) const { return isFirstStep(step) || isLastStep(step); }

    ChooseZoneVO* chooseZoneOf(const StepVO& step) const;
    HelpZoneVO* helpZoneOf(const StepVO& step) const;
    bool isFormChoose(const OperatorChooseVO& action) const;
    UserCode userCode() const;

    /// Fills the lists of steps and forms, once every id names its final object.
    void resolveIds();

    ObjectRegistry objects;
    DocumentVO document;
    DocumentSettingsVO settings;
    std::vector<int> stepIds;
    /// The steps that stand directly in a chapter of the top zone.
    std::vector<int> mainLineStepIds;
    std::vector<StepVO*> steps;
    std::vector<SendableForm*> forms;
};

} // namespace tamo
