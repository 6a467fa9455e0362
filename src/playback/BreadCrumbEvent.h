#pragma once

#include "core/EventBus.h"
#include "core/Scheduler.h"

/// The phases of a change of step, in the order in which the breadcrumb trail raises them.
/// The first and the last may come twice in one change, and for some system steps the last comes alone.
namespace tamo::BreadCrumbEvent {

struct Slide {
    /// How long the crumbs are going to move.
    Milliseconds duration{0};
};

inline constexpr Notice<Slide> SLIDE_OUT_STARTING{"slideOutStarting"};
inline constexpr Notice<> SLIDE_OUT_COMPLETE{"slideOutComplete"};
inline constexpr Notice<Slide> SLIDE_IN_STARTING{"slideInStarting"};
inline constexpr Notice<> SLIDE_IN_COMPLETE{"slideInComplete"};

} // namespace tamo::BreadCrumbEvent
