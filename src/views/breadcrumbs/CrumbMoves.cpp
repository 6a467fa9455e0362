/*
 * Works out, without touching the bar, the full queue of moves from the present row to a step.
 * planMoves picks one of three entries of Planner, and each adds moves while m_row and
 * m_isHomeExpanded follow along, so later decisions see the bar as it will be by then. A change to
 * a trail announces the slide-out, takes crumbs away and completes it, then announces, performs
 * and completes the slide-in.
 */
#include "views/breadcrumbs/CrumbMoves.h"

#include "model/TamoModel.h"
#include "views/breadcrumbs/CrumbButtonDefault.h"
#include "views/breadcrumbs/CrumbButtonHome.h"

#include <algorithm>
#include <span>

namespace tamo {

namespace {

using enum CrumbMove::Kind;

constexpr Milliseconds SLIDE = CrumbButtonDefault::EFFECT_DURATION;

/// Writes moves down, and keeps track of what the bar will show after them.
class Planner {
public:
    explicit Planner(const CrumbRow& row)
        : m_row(row.elements)
        , m_isHomeExpanded(row.isHomeExpanded)
    {
    }

    CrumbMoves toSystemStep(SystemStepVO& step) &&
    {
        // The outline and the rating are about the whole guide. The others are about the step before them.
        const bool standsAlone = step.systemStepId() == SystemStepVO::SYSTEM_STEP_ID_OUTLINE
                                 || step.systemStepId() == SystemStepVO::SYSTEM_STEP_ID_RATE;
        if (standsAlone && !m_row.empty()) {
            changeTo({});
            expandHome();
        }
        // For a step that does not stand alone this is the whole change: no CompleteSlideOut is
        // queued, so Breadcrumbs lets a change in progress finish first.
        slideIn(crumbOf(step));
        finish();
        return std::move(m_moves);
    }

    CrumbMoves toStep(const Trail& trail) &&
    {
        changeTo(trail);
        if (m_row.empty() && !m_isHomeExpanded) {
            expandHome();
            add(CompleteSlideIn);
        }
        return std::move(m_moves);
    }

    CrumbMoves toFirstStep() &&
    {
        // With the bar already as the start screen wants it, toStep would collapse the home crumb
        // and expand it again.
        if (!m_row.empty() || !m_isHomeExpanded)
            return std::move(*this).toStep({});
        add(AnnounceSlideOut);
        completeChange({});
        finish();
        return std::move(m_moves);
    }

private:
    void changeTo(const Trail& trail)
    {
        const std::size_t keptCount = countKept(trail);
        // Taken before slideOut shrinks m_row. From A, B, C to A, D one crumb is kept and two
        // leave: 500 ms out, then 250 ms in for D.
        const int leavingCount = static_cast<int>(m_row.size() - keptCount);

        if (m_isHomeExpanded && m_row.empty()) {
            add(AnnounceSlideOut, CrumbButtonHome::ANIMATION_DURATION);
            collapseHome();
            add(AnnounceSlideOut);
        } else {
            slideOut(leavingCount);
            if (m_isHomeExpanded && !trail.empty()) {
                collapseHome();
                add(AnnounceSlideOut, leavingCount * SLIDE);
            }
        }

        // The whole trail is typed, since a crumb's type depends on those before it; only the part
        // past the kept crumbs slides in.
        const std::vector<Crumb> crumbs = crumbsOf(trail);
        completeChange(std::span(crumbs).subspan(keptCount));
    }

    std::size_t countKept(const Trail& trail) const
    {
        const auto common = static_cast<std::size_t>(std::ranges::mismatch(m_row, trail).in1 - m_row.begin());
        if (m_row.empty() || m_row != trail)
            return common;
        // A step that is shown again leaves and comes back, with the choice that leads to it.
        const bool followsChoice =
            common > 1 && m_row[common - 2]->type() == StructureElementType::CONTENT_ZONE;
        // A row of step, choice, step keeps one crumb; a lone step keeps none. The row is not
        // empty here, so nothing is subtracted from zero.
        return common - (followsChoice ? 2 : 1);
    }

    void slideOut(int count)
    {
        add(AnnounceSlideOut, count * SLIDE);
        // The stage needs time to fade even when every crumb stays.
        if (count == 0)
            add(Wait, CrumbButtonDefault::GOING_TO_MORE_STEP_ANIMATION_DELAY);
        for (; count > 0; --count) {
            add(SlideLastCrumbOut, SLIDE);
            m_row.pop_back();
        }
    }

    void completeChange(std::span<const Crumb> coming)
    {
        add(CompleteSlideOut);
        add(AnnounceSlideIn, static_cast<int>(coming.size()) * SLIDE);
        for (const Crumb& crumb : coming)
            slideIn(crumb);
        finish();
    }

    void slideIn(const Crumb& crumb)
    {
        m_moves.push_back({SlideCrumbIn, SLIDE, crumb});
        m_row.push_back(crumb.element);
    }

    void finish()
    {
        // Settle comes first, so listeners to CompleteSlideIn find the bar's input already set.
        add(Settle);
        add(CompleteSlideIn);
    }

    void collapseHome()
    {
        add(CollapseHome, CrumbButtonHome::ANIMATION_DURATION);
        m_isHomeExpanded = false;
    }

    void expandHome()
    {
        // No move, and so no waiting time, if it is expanded already.
        if (!std::exchange(m_isHomeExpanded, true))
            add(ExpandHome, CrumbButtonHome::ANIMATION_DURATION);
    }

    void add(CrumbMove::Kind kind, Milliseconds duration = {}) { m_moves.push_back({kind, duration}); }

    std::vector<CommonStructureElement*> m_row;
    bool m_isHomeExpanded;
    CrumbMoves m_moves;
};

} // namespace

CrumbMoves planMoves(const CrumbRow& row, StepVO& step, const TamoModel& model)
{
    if (auto* systemStep = dynamic_cast<SystemStepVO*>(&step))
        return Planner(row).toSystemStep(*systemStep);
    if (model.isFirstStep(step))
        return Planner(row).toFirstStep();
    return Planner(row).toStep(trailOf(step, model));
}

} // namespace tamo
