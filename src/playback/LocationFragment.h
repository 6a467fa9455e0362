#pragma once

#include <QString>

namespace tamo {

class StepVO;
class TamoModel;

/// The fragment by which the player's address leads back to a step: "stepId=57". It is empty for the start
/// screen, an end screen and the outline. The other system steps stand for the step they were opened from.
QString locationFragmentFor(const TamoModel& model, const StepVO& step, const StepVO* lastNonSystemStep);

} // namespace tamo
