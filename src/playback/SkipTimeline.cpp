/*
 * Copies the state of the step on the stage into a SkipRules::Timeline, so that the rules work on
 * plain numbers. The current instruction is looked up first, because the rules use its position as
 * an index without checking it.
 */
#include "playback/SkipTimeline.h"

#include "model/content/MediaObjectVO.h"
#include "model/structure/InstructionVO.h"
#include "playback/PlaybackBasicPM.h"
#include "playback/objects/PreviewMediaObject.h"

#include <algorithm>

namespace tamo {

std::optional<SkipRules::Timeline> skipTimelineOf(const PlaybackBasicPM& playback,
                                                  const InstructionVO* currentInstruction)
{
    const Instructions& instructions = playback.instructions();
    const auto current = std::ranges::find(instructions, currentInstruction);
    // An empty list ends here too, so a timeline that is returned has at least one instruction.
    if (current == instructions.end())
        return std::nullopt;

    SkipRules::Timeline timeline{.currentTime = playback.currentTime(),
                                 .startTime = playback.startTime(),
                                 .fullTime = playback.fullTime(),
                                 .currentInstruction =
                                     static_cast<std::size_t>(current - instructions.begin())};
    // One entry for each instruction in the same order keeps the position found above valid.
    for (const InstructionVO* instruction : instructions)
        timeline.instructions.push_back({instruction->startTime(), instruction->endTime()});
    for (const PreviewMediaObject* object : playback.mediaGroup().mediaObjects()) {
        // An item without a seek limit stops a forward skip at its edge, while a video may let it
        // pass.
        timeline.media.push_back(
            {.start = object->startTime(),
             .end = object->endTime(),
             .isPaused = StepQueries::isInPauseEffect(object->mediaObject(), playback.currentTime()),
             .maxSeekTime = object->isVideo() ? std::optional(object->maxSeekTime()) : std::nullopt});
    }
    if (const PreviewPanelObject* panel = playback.mediaGroup().panel())
        timeline.panelStart = panel->startTime();
    return timeline;
}

} // namespace tamo
