#pragma once

#include "playback/PlaybackStates.h"

#include <vector>

namespace tamo {

class InstructionVO;
class OperatorVO;
class StepVO;
struct MediaObjectVO;

/// The instructions of a step in their order, without its tips.
using Instructions = std::vector<InstructionVO*>;

/// What playback asks about the timeline of a step.
namespace StepQueries {

/// The instructions are taken to follow each other without gaps, those of the gallery last.
struct Times {
    int start = 0;
    int full = -1;
    int fullWithGallery = -1;
};
Times timesOf(const Instructions& instructions);

/// Null where none covers the time. Where two meet it is the later while paused, and otherwise the earlier.
const InstructionVO* instructionAt(const Instructions& instructions, int time, PlaybackStates state);

/// The media item with that id if it covers the time, or null.
const MediaObjectVO* mediaAt(const Instructions& instructions, int mediaId, int time);
/// The time lies strictly inside one of the item's pause effects.
bool isInPauseEffect(const MediaObjectVO& media, int time);

bool stepStartsWithVideo(const Instructions& instructions);
bool hasPauseVideo(const InstructionVO& instruction);

// For these three, the end of a period still belongs to it.

/// The videos of the gallery do not count.
bool hasVideoAt(const Instructions& instructions, int time);
bool hasMediaAt(const Instructions& instructions, int time);
/// A form, or a choose or help action that is shown on the media pane.
bool hasPanelActionAt(const StepVO& step, int time);

bool isShownOnMediaPane(const OperatorVO* action);
bool hasChooseOnMediaPane(const StepVO& step);

} // namespace StepQueries

} // namespace tamo
