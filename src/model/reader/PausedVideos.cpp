/*
 * Shortens instructions of a step whose video is held still, changing the periods of instructions
 * and effects in place. The video's own instruction is tried first, and the others only if it has
 * no effect that lasts to its end.
 */
#include "model/reader/PausedVideos.h"

#include "model/structure/StepVO.h"

namespace tamo {

namespace {

/// Cuts the instruction at the first wanted effect that lasts until its end, and tells whether there was one.
template <typename Predicate>
bool cutAtTrailingEffect(InstructionVO& instruction, Predicate isWanted)
{
    for (EffectVO* effect : instruction.effects()) {
        if (effect->endTime() < instruction.endTime() || !isWanted(*effect))
            continue;
        // An instruction from 1000 to 9000 with an effect from 6000 to 9000 gets the duration
        // 5000, and the effect stays at 6000 with no length.
        const int duration = clampedTime(std::int64_t{effect->startTime()} - instruction.startTime());
        instruction.setPeriod({instruction.startTime(), duration});
        effect->setPeriod({effect->startTime(), 0});
        return true;
    }
    return false;
}

// The video's instruction must be set, as it is used unchecked.
void cutPauseOf(const MediaObjectVO& video, const std::vector<InstructionVO*>& instructions)
{
    if (cutAtTrailingEffect(*video.instruction, [](const EffectVO&) { return true; }))
        return;

    // Both bounds are strict: an effect that starts together with the video, or just as it ends,
    // does not count.
    const auto startsDuringVideo = [&video](const EffectVO& effect) {
        return effect.startTime() > video.startTime() && effect.startTime() < video.endTime();
    };
    for (InstructionVO* other : instructions) {
        if (other != video.instruction)
            cutAtTrailingEffect(*other, startsDuringVideo);
    }
}

} // namespace

void cutPausesOfHeldVideos(StepVO& step)
{
    const std::vector<InstructionVO*> instructions = step.instructions();
    for (const InstructionVO* instruction : instructions) {
        for (const MediaObjectVO* media : instruction->mediaObjects()) {
            if (media->isPaused() || media->playsAtEnd())
                cutPauseOf(*media, instructions);
        }
    }
}

} // namespace tamo
