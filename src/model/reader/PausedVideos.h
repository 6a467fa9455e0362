#pragma once

namespace tamo {

class StepVO;

/// A video that is held still waits for the end of its step. The author shows that with a pause that runs to
/// the end of an instruction; this removes such a pause and ends the instruction where it began.
void cutPausesOfHeldVideos(StepVO& step);

} // namespace tamo
