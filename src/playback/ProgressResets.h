#pragma once

namespace tamo {

class TamoModel;

/// What the user gives up by starting a guide over. Each reset stores what it has changed.
namespace ProgressResets {

/// Clears every step's status and feedback, its parent's status, the choices taken and the history.
void resetStepStatus(TamoModel& model);
/// Clears every form and form choose, except a form that may be sent only once and has been.
void resetAllFormsProgress(TamoModel& model);

} // namespace ProgressResets

} // namespace tamo
