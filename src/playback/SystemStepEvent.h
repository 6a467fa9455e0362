#pragma once

#include "core/EventBus.h"

namespace tamo::SystemStepEvent {

enum class Kind { KIND_RATE, KIND_OUTLINE, KIND_FEEDBACK };

struct Request {
    int systemStepId = 0;
    /// The step being played, to which the screen returns.
    int stepId = 0;
    Kind kind = Kind::KIND_RATE;
};

/// The user asks for the screen of a system step.
inline constexpr Notice<Request> CLICK{"systemStepClick"};

} // namespace tamo::SystemStepEvent
