#pragma once

#include "core/EventBus.h"

namespace tamo {
class StepVO;
}

/// What the playback model says about a change of step.
namespace tamo::PreviewPMEvent {

struct Step {
    StepVO* step = nullptr;
};

/// A step other than a system step has been chosen. It is shown once its media are reported as loaded.
inline constexpr Notice<Step> PRELOAD_STEP_MEDIA{"onPreloadStepMedia"};
/// The media of the new step have replaced those of the old one.
inline constexpr Notice<> CHANGED_STEP{"PreviewPMEventChangedStep"};

} // namespace tamo::PreviewPMEvent
