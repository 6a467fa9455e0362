/*
 * Answers questions about the instructions, media and actions of a step without keeping any state.
 * The lookups scan in list order and the first match wins, so the order of the lists decides
 * between items that overlap. Times are compared in two ways, by touches with both ends included
 * or by the element's own isActiveAt, and the two can differ at a boundary.
 */
#include "playback/StepQueries.h"

#include "model/content/Effects.h"
#include "model/content/Forms.h"
#include "model/content/MediaObjectVO.h"
#include "model/structure/InstructionVO.h"
#include "model/structure/StepVO.h"

#include <algorithm>

namespace tamo::StepQueries {

namespace {

bool touches(const IMediaElement& element, int time)
{
    return element.startTime() <= time && time <= element.endTime();
}

bool isVideo(const MediaObjectVO& media)
{
    return media.type == MediaObjectType::VIDEO;
}

// Callers use the pointer either as the item itself or, converted to bool, as a plain yes or no.
template <typename Predicate>
const MediaObjectVO* findMedia(const Instructions& instructions, Predicate matches)
{
    for (const InstructionVO* instruction : instructions) {
        for (const MediaObjectVO* media : instruction->mediaObjects()) {
            if (matches(*media))
                return media;
        }
    }
    return nullptr;
}

} // namespace

// Adds up durations instead of reading end times, which holds only while the instructions leave no
// gaps. From 0, durations of 4000 and 6000 plus a gallery of 5000 give a full time of 9999, and
// 14999 with the gallery. The 64-bit sums are narrowed only at the end.
Times timesOf(const Instructions& instructions)
{
    const int start = instructions.empty() ? 0 : instructions.front()->startTime();
    qint64 end = start;
    qint64 endWithGallery = start;
    for (const InstructionVO* instruction : instructions) {
        endWithGallery += instruction->duration();
        if (!instruction->isGallery())
            end += instruction->duration();
    }
    return {.start = start, .full = clampedTime(end - 1), .fullWithGallery = clampedTime(endWithGallery - 1)};
}

const InstructionVO* instructionAt(const Instructions& instructions, int time, PlaybackStates state)
{
    const auto found = std::ranges::find_if(instructions, [&](const InstructionVO* instruction) {
        // Where two instructions meet at 4000, touches holds for both, so the scan settles on the
        // earlier one.
        return state == PlaybackStates::PAUSE ? instruction->isActiveAt(time) : touches(*instruction, time);
    });
    return found == instructions.end() ? nullptr : *found;
}

const MediaObjectVO* mediaAt(const Instructions& instructions, int mediaId, int time)
{
    // An item with the right id but another time does not end the search, so a later one with that
    // id can still be found.
    return findMedia(instructions,
                     [&](auto& media) { return media.id() == mediaId && media.isActiveAt(time); });
}

bool isInPauseEffect(const MediaObjectVO& media, int time)
{
    return std::ranges::any_of(media.effects, [time](const EffectVO* effect) {
        // An effect from 1000 to 3000 counts from 1001 to 2999. The cast comes last, so it runs
        // only for effects that pass the time test.
        return effect->startTime() < time && time < effect->endTime()
               && dynamic_cast<const EffectPauseVO*>(effect);
    });
}

bool stepStartsWithVideo(const Instructions& instructions)
{
    return findMedia(instructions, [](auto& media) { return isVideo(media) && media.startTime() == 0; });
}

bool hasPauseVideo(const InstructionVO& instruction)
{
    return std::ranges::any_of(instruction.mediaObjects(), [](const MediaObjectVO* media) {
        return isVideo(*media) && media->isPaused();
    });
}

bool hasVideoAt(const Instructions& instructions, int time)
{
    return findMedia(instructions, [time](auto& media) {
        // Follows the item back to its instruction, so that pointer must be set for a video that
        // touches the time.
        return isVideo(media) && touches(media, time) && !media.instruction->isGallery();
    });
}

bool hasMediaAt(const Instructions& instructions, int time)
{
    return findMedia(instructions, [time](auto& media) { return touches(media, time); });
}

bool hasPanelActionAt(const StepVO& step, int time)
{
    return std::ranges::any_of(step.operators(), [time](const OperatorVO* action) {
        return touches(*action, time)
               && (dynamic_cast<const OperatorFormVO*>(action) || isShownOnMediaPane(action));
    });
}

bool isShownOnMediaPane(const OperatorVO* action)
{
    // Accepts null, because casting a null pointer gives null again; hasChooseOnMediaPane depends
    // on this when its own cast fails.
    const auto* zoneAction = dynamic_cast<const OperatorZoneVO*>(action);
    return zoneAction && zoneAction->showOnMediaPane();
}

bool hasChooseOnMediaPane(const StepVO& step)
{
    return std::ranges::any_of(step.operators(), [](const OperatorVO* action) {
        return isShownOnMediaPane(dynamic_cast<const OperatorChooseVO*>(action));
    });
}

} // namespace tamo::StepQueries
