#pragma once

#include <vector>

namespace tamo {

class CommonStructureElement;
class StepVO;
class TamoModel;

/// The way to a step, root first: the choices taken, the steps whose further topics were opened, and the
/// step.
using Trail = std::vector<CommonStructureElement*>;

/// Empty for the start screen, for an end screen and for a system step.
Trail trailOf(StepVO& step, const TamoModel& model);

} // namespace tamo
