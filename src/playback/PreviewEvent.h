#pragma once

#include "core/EventBus.h"

#include <variant>

namespace tamo {
class CommonZoneVO;
class InstructionVO;
class OperatorVO;
class StepVO;
} // namespace tamo

/// What happens while a step plays.
namespace tamo::PreviewEvent {

struct Time {
    int currentTime = 0;
};

struct InstructionChange {
    /// May belong to the step before; none for the first instruction played of a guide.
    const InstructionVO* oldInstruction = nullptr;
    const InstructionVO* newInstruction = nullptr;
};

struct PanelItem {
    /// A link or attachment action, the target of a skip action, or the zone of a choose or help action.
    std::variant<const OperatorVO*, const StepVO*, const CommonZoneVO*> element;
};

/// The playback model has brought its own state up to a new time.
inline constexpr Notice<Time> CHANGE_CURRENT_TIME{"onPreviewChangeCurrentTime"};
/// Comes before the change: the playback model still holds the old instruction.
inline constexpr Notice<InstructionChange> CHANGING_INSTRUCTION{"onPreviewChangingInstruction"};
/// Comes each time the clock lands on the full time, by playing or by a jump.
inline constexpr Notice<> PLAYING_COMPLETE{"onPreviewPlayingComplete"};
inline constexpr Notice<> AUTO_NEXT{"PreviewEventAutoNext"};
/// Playing has reached an action that offers something beside the media pane.
inline constexpr Notice<PanelItem> SHOW_PANEL_ITEM{"onPreviewShowReference"};
/// The user has pressed the play and pause button.
inline constexpr Notice<> CLICK_STOP_PLAY{"onPreviewClickStopPlay"};

} // namespace tamo::PreviewEvent
