/*
 * Turns a click into opening, closing, selecting or jumping, and then closes rows beside the
 * clicked path. The clicked row acts first through handleClick(), whose result decides whether the
 * nearest row above that accepts the click closes its other children. Simulated clicks enter at
 * handleClick() and so pass by the click gate, the row interval and the hold during animations.
 */
#include "views/systemsteps/outline/OutlineClicks.h"

#include "platform/device/ClickGate.h"
#include "views/systemsteps/outline/OutlineMoves.h"
#include "views/systemsteps/outline/OutlineRows.h"

namespace tamo {

using Kind = OutlineRow::Kind;

OutlineClicks::OutlineClicks(const Scheduler& scheduler, ClickGate& clickGate, OutlineRows& rows,
                             OutlineMoves& moves)
    : m_scheduler(scheduler)
    , m_clickGate(clickGate)
    , m_rows(rows)
    , m_moves(moves)
{
}

void OutlineClicks::click(OutlineRow& row)
{
    if (m_clickGate.IsValidClick())
        closeOtherTopLevelRows(row);
    // While rows slide in, a step or topic stays as it is; the rows that hold it still close the others.
    const bool isHeld = row.widens() && m_moves.isAnimationPlaying();
    // accepts() comes first, so even a held click starts the row's interval. After a jump the row
    // may be gone, and Stops keeps the loop below from touching it.
    if (accepts(row) && !isHeld && handleClick(row) == Click::Stops)
        return;

    for (OutlineRow* inner = &row; inner->parent(); inner = inner->parent()) {
        if (accepts(*inner->parent())) {
            closeSiblings(*inner);
            return;
        }
    }
}

bool OutlineClicks::accepts(OutlineRow& row) const
{
    const Milliseconds now = m_scheduler.elapsed();
    // A refused click leaves the time alone: after one taken at 1000 ms, a click at 1400 is
    // refused and one at 1500 is taken.
    if (row.lastClickTime && now - *row.lastClickTime < ROW_CLICK_INTERVAL)
        return false;
    row.lastClickTime = now;
    return true;
}

void OutlineClicks::closeOtherTopLevelRows(const OutlineRow& clicked)
{
    const OutlineRow* kept = &clicked;
    while (kept->parent())
        kept = kept->parent();
    for (const auto& row : m_rows.topLevel()) {
        if (row.get() != kept)
            m_rows.cleanUp(*row);
    }
}

void OutlineClicks::closeSiblings(const OutlineRow& kept)
{
    // A click on a concealed row works on the step before it, so closing that step here would undo
    // the click.
    const OutlineRow* heldOpen = kept.isConcealed() ? m_rows.rowBefore(kept) : nullptr;
    for (const auto& row : m_rows.levelOf(kept)) {
        if (row.get() != &kept && row.get() != heldOpen)
            m_rows.cleanUp(*row);
    }
}

OutlineClicks::Click OutlineClicks::handleClick(OutlineRow& row)
{
    if (row.kind() == Kind::Target)
        return jump(row);
    if (!m_rows.canOpen(row))
        return Click::GoesOn;
    if (row.widens())
        return toggleStepOrTopic(row);

    if (row.isOpen()) {
        m_rows.cleanUp(row);
        return row.kind() == Kind::Group ? Click::Stops : Click::GoesOn;
    }
    if (row.isConcealed())
        toggleStepBefore(row);
    else
        m_moves.open(row);
    return Click::GoesOn;
}

OutlineClicks::Click OutlineClicks::toggleStepOrTopic(OutlineRow& row)
{
    select(row);
    if (row.isExpanded) {
        m_rows.cleanUp(row);
        return Click::Stops;
    }
    m_moves.open(row);
    return Click::GoesOn;
}

void OutlineClicks::toggleStepBefore(OutlineRow& concealed)
{
    OutlineRow& step = *m_rows.rowBefore(concealed);
    // The flag lets a second click close a step that has no children to show that it was opened.
    concealed.holdsStepOpen = step.children.empty() && !concealed.holdsStepOpen;
    if (concealed.holdsStepOpen)
        simulateClickOnStep(step);
    else
        m_rows.cleanUp(step);
}

OutlineClicks::Click OutlineClicks::jump(const OutlineRow& target)
{
    const auto [row, choice] = m_rows.destinationOf(target);
    if (!row)
        return Click::GoesOn;

    // Closing comes first, or it would conceal again a hidden path that the target itself lies in.
    m_rows.cleanUp(m_rows.levelOf(*row));
    if (row->isHiddenPath())
        m_rows.reveal(*row, *choice);
    simulateClickOnStep(*row);
    return Click::Stops;
}

void OutlineClicks::simulateClickOnStep(OutlineRow& row)
{
    handleClick(row);
    if (row.choice() && !row.children.empty())
        simulateClickOnStep(*row.children.front());
    // Nested calls come through here too, but only a top-level row reports, after the first
    // children below it have been clicked.
    if (!row.parent())
        emit reached(row);
}

void OutlineClicks::select(OutlineRow& row)
{
    for (OutlineRow* above = row.parent(); above; above = above->parent())
        above->glows = false;
    // A row of another kind clears the glow above it but leaves the selected step as it was.
    if (row.kind() != Kind::Step)
        return;

    for (const auto& other : m_rows.topLevel())
        other->glows = false;
    // Set after the loop, which would clear it again for a top-level row.
    row.glows = true;
    m_rows.setOutlineSelectedStepId(row.outlineStep().stepId());
    emit stepSelected(row.outlineStep().stepId());
}

} // namespace tamo
