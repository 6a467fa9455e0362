#pragma once

#include "playback/SkipRules.h"

#include <optional>

namespace tamo {

class InstructionVO;
class PlaybackBasicPM;

/// Describes the step on the stage to the skip rules. Gives nothing unless the instruction is one of its own.
std::optional<SkipRules::Timeline> skipTimelineOf(const PlaybackBasicPM& playback,
                                                  const InstructionVO* currentInstruction);

} // namespace tamo
