#pragma once

#include "core/EventBus.h"

/// Requests to move through the step history.
namespace tamo::TamoProgressEvent {

inline constexpr Notice<> FORWARD_STEP{"TamoProgressEventForwardStep"};
inline constexpr Notice<> BACKWARD_STEP{"TamoProgressEventBackwardStep"};

} // namespace tamo::TamoProgressEvent
