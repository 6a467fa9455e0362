#pragma once

#include "core/Scheduler.h"
#include "views/breadcrumbs/Crumb.h"

#include <deque>

namespace tamo {

/// One thing that the bar does in a change of step.
struct CrumbMove {
    enum class Kind {
        // These take no time. The first four raise a notice of BreadCrumbEvent.
        AnnounceSlideOut,
        CompleteSlideOut,
        AnnounceSlideIn,
        CompleteSlideIn,
        /// The row stands still, and takes clicks again.
        Settle,

        // The next move waits for these.
        SlideLastCrumbOut,
        SlideCrumbIn,
        CollapseHome,
        ExpandHome,
        Wait,
    };

    bool takesTime() const { return kind >= Kind::SlideLastCrumbOut; }

    Kind kind;
    /// How long the move takes, or how long the slide that it announces is going to take.
    Milliseconds duration{0};
    /// The crumb that slides in.
    Crumb crumb = {};
};

using CrumbMoves = std::deque<CrumbMove>;

/// What the bar shows between two moves.
struct CrumbRow {
    std::vector<CommonStructureElement*> elements;
    bool isHomeExpanded = true;
};

/// All the moves that take the bar from the row to a step.
CrumbMoves planMoves(const CrumbRow& row, StepVO& step, const TamoModel& model);

} // namespace tamo
