/*
 * Makes a row's children appear in timed stages: a step or topic first spends WIDENING_DURATION
 * growing, then OutlineRows adds the children, then they move in one at a time. Each stage stores
 * its timer in the row's endOfMove, which OutlineRows::cleanUp resets before it deletes the
 * children that the callbacks refer to. The children of a path or group skip the slides.
 */
#include "views/systemsteps/outline/OutlineMoves.h"

#include "views/systemsteps/outline/OutlineRows.h"

#include <algorithm>

namespace tamo {

using Kind = OutlineRow::Kind;
using Motion = OutlineRow::Motion;

OutlineMoves::OutlineMoves(Scheduler& scheduler, OutlineRows& rows)
    : m_scheduler(scheduler)
    , m_rows(rows)
{
}

void OutlineMoves::open(OutlineRow& row)
{
    row.isExpanded = row.widens();
    if (row.isExpanded)
        row.endOfMove = m_scheduler.after(WIDENING_DURATION, [this, &row] { openChildren(row); });
    else
        openChildren(row);
}

void OutlineMoves::openChildren(OutlineRow& row)
{
    m_rows.openChildren(row);
    if (!row.stacksChildren())
        beginSlides(row);
    emit opened(row);
}

void OutlineMoves::beginSlides(OutlineRow& row)
{
    const Milliseconds duration = GROUP_ELEMENT_MOVE_IN_DURATION * std::ssize(row.children);
    // Three children take 3 * 125 = 375 ms. The maximum keeps a longer run in another row from
    // being cut short.
    m_endOfSlides = std::max(m_endOfSlides, m_scheduler.elapsed() + duration);
    for (const auto& child : row.children)
        child->motion = Motion::Waiting;
    slide(row, 0);
}

void OutlineMoves::slide(OutlineRow& row, std::size_t turn)
{
    // The child next to the row comes first.
    OutlineRow& child = *row.children[row.kind() == Kind::Step ? row.children.size() - 1 - turn : turn];
    child.motion = turn == 0 && row.isExpanded ? Motion::FadingIn : Motion::SlidingIn;
    row.endOfMove = m_scheduler.after(GROUP_ELEMENT_MOVE_IN_DURATION, [this, &row, &child, turn] {
        child.motion = Motion::AtRest;
        if (turn + 1 < row.children.size())
            slide(row, turn + 1);
        emit moved();
    });
}

} // namespace tamo
