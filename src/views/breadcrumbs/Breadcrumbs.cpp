/*
 * Turns the step that the playback model reports into a queue of moves and carries them out one at
 * a time, raising notices on the bus along the way. setStep notes the step; runMoves plans for it,
 * performs instant moves in a loop, and leaves a timed one to the scheduler, whose call to
 * endTimedMove starts the loop again. m_isMoving guards that loop against being entered twice.
 * Clicks do not move crumbs here: they raise BC_ITEM.
 */
#include "views/breadcrumbs/Breadcrumbs.h"

#include "core/Assign.h"
#include "model/StructureChangeEvent.h"
#include "model/TamoModel.h"
#include "platform/device/ClickGate.h"
#include "platform/device/Device.h"
#include "playback/BreadCrumbEvent.h"
#include "playback/PlaybackPM.h"
#include "playback/ResponsePMEvent.h"

#include <algorithm>

namespace tamo {

using enum CrumbMove::Kind;

namespace {

/// The stage switches to the current step when the slide-out is complete.
bool switchesTheStage(const CrumbMoves& moves)
{
    return std::ranges::find(moves, CompleteSlideOut, &CrumbMove::kind) != moves.end();
}

} // namespace

Breadcrumbs::Breadcrumbs(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback, ClickGate& clickGate,
                         const Device& device)
    : m_bus(bus)
    , m_scheduler(scheduler)
    , m_playback(playback)
    , m_model(playback.tamoModel())
    , m_clickGate(clickGate)
    , m_device(device)
    , m_crumbs(scheduler)
    // The first step is chosen on the same notice, and may be shown at once.
    , m_newGuides(bus.subscribe(StructureChangeEvent::STRUCTURE_PARSED, this, &Breadcrumbs::startOver,
                                EventBus::Priority::High))
{
    connect(&playback, &PlaybackPM::breadCrumbStepChanged, this,
            [this] { setStep(m_playback.breadCrumbStep()); });
    connect(&m_home, &CrumbButtonHome::isExpandedChanged, this, &Breadcrumbs::overflowChanged);
}

int Breadcrumbs::overflow() const
{
    // Crumbs on their way out no longer count, so the row shifts as a slide starts, not as it
    // ends. With the home crumb collapsed and three crumbs in, the right edge is at -20 + 76 + 3 *
    // 236 = 764; a bar 700 wide then overflows by 64.
    const auto count = std::ranges::count_if(m_crumbs, &CrumbButtonDefault::isSlidIn);
    const int right = m_home.x() + m_home.width() + static_cast<int>(count) * CrumbButtonDefault::SPACING;
    return std::max(0, right - m_width);
}

void Breadcrumbs::setStep(StepVO* step)
{
    if (!step)
        return;
    // Overwrites a step that still waits, so only the latest gets a change.
    m_nextStep = step;
    runMoves();
}

/// The elements of the guide before are about to go away.
void Breadcrumbs::startOver()
{
    // The waiting step, the queued moves and the crumbs all hold element pointers, so all three
    // are dropped. A running timer and m_isMoving stay: the next step waits until that move's time
    // is up.
    m_nextStep = nullptr;
    m_moves.clear();
    m_crumbs.clear();
    m_home.setExpanded(true);
    m_home.setLabel(m_model.document().name);
    setTakesInput(true);
    emit overflowChanged();
}

void Breadcrumbs::runMoves()
{
    while (!m_isMoving) {
        planForNextStep();
        if (m_moves.empty())
            return;

        const CrumbMove move = std::move(m_moves.front());
        m_moves.pop_front();
        // Set before perform, since a listener may assign a step while the notice is delivered.
        // The nested runMoves then returns at once, and this loop plans for the step in its next
        // round.
        m_isMoving = true;
        perform(move);
        if (move.takesTime())
            m_endOfMove = m_scheduler.after(move.duration, [this] { endTimedMove(); });
        else
            m_isMoving = false;
    }
}

void Breadcrumbs::planForNextStep()
{
    if (!m_nextStep)
        return;

    // Planning happens only between moves, when a crumb that slid out has already been removed, so
    // the row holds no half-gone crumb.
    CrumbRow row{.elements = {}, .isHomeExpanded = m_home.isExpanded()};
    for (const auto& crumb : m_crumbs)
        row.elements.push_back(crumb->element());
    CrumbMoves moves = planMoves(row, *m_nextStep, m_model);

    // A change that has begun may only give way to one that raises the phases which it still owes.
    if (m_moves.empty() || (switchesTheStage(m_moves) && switchesTheStage(moves))) {
        // If the test fails, m_nextStep stays and is planned for again before the next move, from
        // the row as it is then.
        m_moves = std::move(moves);
        m_nextStep = nullptr;
    }
}

void Breadcrumbs::perform(const CrumbMove& move)
{
    switch (move.kind) {
    case AnnounceSlideOut:
        return m_bus.raise(BreadCrumbEvent::SLIDE_OUT_STARTING, {.duration = move.duration});
    case CompleteSlideOut:
        return m_bus.raise(BreadCrumbEvent::SLIDE_OUT_COMPLETE);
    case AnnounceSlideIn:
        return m_bus.raise(BreadCrumbEvent::SLIDE_IN_STARTING, {.duration = move.duration});
    case CompleteSlideIn:
        return m_bus.raise(BreadCrumbEvent::SLIDE_IN_COMPLETE);
    case Settle:
        return settle();
    case SlideLastCrumbOut:
        return slide(m_crumbs.at(m_crumbs.size() - 1), Direction::Out);
    case SlideCrumbIn:
        return slide(
            m_crumbs.append(std::make_unique<CrumbButtonDefault>(
                move.crumb, m_crumbs.size(),
                CrumbButtonDefault::Modes{.quizMode = m_model.quizMode(), .hasTouch = m_device.hasTouch()})),
            Direction::In);
    case CollapseHome:
        return m_home.setExpanded(false);
    case ExpandHome:
        return m_home.setExpanded(true);
    case Wait:
        return;
    }
}

void Breadcrumbs::slide(CrumbButtonDefault& crumb, Direction direction)
{
    setTakesInput(false);
    crumb.setSlidIn(direction == Direction::In);
    emit overflowChanged();
}

void Breadcrumbs::endTimedMove()
{
    // A crumb slides out as the last of the row and is removed only now that its time is up. After
    // the other timed moves the last crumb is slid in, and stays.
    const int last = m_crumbs.size() - 1;
    if (last >= 0 && !m_crumbs.at(last).isSlidIn())
        m_crumbs.remove(last, 1);
    m_isMoving = false;
    runMoves();
}

void Breadcrumbs::settle()
{
    // Crumbs are made marked as last, so those before the end are unmarked here. An empty row, as
    // on the start screen, leaves the bar without input.
    for (int index = 0; index < m_crumbs.size(); ++index)
        m_crumbs.at(index).setLast(index + 1 == m_crumbs.size());
    setTakesInput(!m_crumbs.empty());
}

void Breadcrumbs::setTakesInput(bool takesInput)
{
    if (assign(m_takesInput, takesInput))
        emit takesInputChanged();
}

void Breadcrumbs::clickHome()
{
    if (acceptClick())
        m_bus.raise(ResponsePMEvent::BC_ITEM,
                    {.element = m_model.getElementById<StepVO>(m_model.getFirstStepId())});
}

void Breadcrumbs::clickCrumb(CrumbButtonDefault* crumb)
{
    // Asked first, so that a click on a crumb that refuses it neither reaches the gate nor hides
    // the system step container.
    if (!crumb->isClickable() || !acceptClick())
        return;
    CommonStructureElement* target = targetOf(*crumb);
    m_model.addStepHistory(dynamic_cast<StepVO*>(target));
    m_bus.raise(ResponsePMEvent::BC_ITEM, {.element = target});
}

bool Breadcrumbs::acceptClick()
{
    if (!m_takesInput || !m_clickGate.IsValidClick())
        return false;
    m_playback.setSystemStepContainerVisible(false);
    return true;
}

/// The crumb of a choice leads to the step that offered the choice.
CommonStructureElement* Breadcrumbs::targetOf(const CrumbButtonDefault& crumb) const
{
    const auto* choice = dynamic_cast<const ContentZoneVO*>(crumb.element());
    const auto* firstStep = choice ? m_model.getElementById<StepVO>(choice->firstStepId()) : nullptr;
    return firstStep ? m_model.getElementById<CommonStructureElement>(firstStep->previousStepId())
                     : crumb.element();
}

} // namespace tamo
