/*
 * Walks the tree of rows and gives each placed row its bounds, drawing depth and slide offset.
 * Children go above, below or beside their row, depending on its kind and on whether it stacks
 * them. place() first allows negative heights on the page, then moves all rows down together and
 * measures the content.
 */
#include "views/systemsteps/outline/OutlineLayout.h"

#include <algorithm>

namespace tamo {

namespace {

using Kind = OutlineRow::Kind;

/// The room that a row takes in its column.
int calculatedHeight(const OutlineRow& row)
{
    int height = OutlineLayout::HEIGHT;
    // Only stacked children lengthen the column: three closed ones make 30 + 90 = 120.
    if (row.stacksChildren()) {
        for (const auto& child : row.children)
            height += calculatedHeight(*child);
    }
    return height;
}

int widthOf(const OutlineRow& row)
{
    if (row.kind() == Kind::Target)
        return OutlineLayout::WIDTH_TARGET;
    if (row.isExpanded)
        return OutlineLayout::WIDTH_EXPANDED;
    return row.parent() ? OutlineLayout::WIDTH : OutlineLayout::WIDTH_TOP_LEVEL;
}

} // namespace

void OutlineLayout::place(const OutlineRow::List& topLevel, int viewHeight)
{
    m_rows.clear();
    // Ten rows in a view 600 high begin at 150; a level taller than the view begins at 0.
    placeDownward(topLevel, {0, std::max(0, (viewHeight - static_cast<int>(topLevel.size()) * HEIGHT) / 2)});

    int topOffset = 0;
    for (const PlacedRow& placed : m_rows) {
        // If the highest opened row is at -60, everything moves down by 90 and that row ends up at
        // 30.
        if (placed.row->parent())
            topOffset = std::max(topOffset, HEIGHT - placed.bounds.y());
    }

    m_contentSize = {0, 0};
    for (PlacedRow& placed : m_rows) {
        QRect& bounds = placed.bounds;
        bounds.translate(0, topOffset);
        m_contentSize = m_contentSize.expandedTo({bounds.x() + bounds.width(), bounds.y() + HEIGHT});
    }
}

// The pointer leads into m_rows and holds only until the next place().
const PlacedRow* OutlineLayout::find(int rowId) const
{
    const auto found =
        std::ranges::find(m_rows, rowId, [](const PlacedRow& placed) { return placed.row->id(); });
    return found == m_rows.end() ? nullptr : &*found;
}

void OutlineLayout::placeDownward(const OutlineRow::List& rows, QPoint topLeft)
{
    for (const auto& row : rows) {
        placeWithChildren(*row, topLeft, {0, -HEIGHT});
        topLeft.ry() += calculatedHeight(*row);
    }
}

void OutlineLayout::placeUpward(const OutlineRow::List& rows, QPoint bottomLeft)
{
    // Runs from the last child to the first, so that they still read downward in order.
    std::for_each(rows.rbegin(), rows.rend(), [&](const auto& row) {
        bottomLeft.ry() -= calculatedHeight(*row);
        placeWithChildren(*row, bottomLeft, {0, HEIGHT});
    });
}

void OutlineLayout::placeWithChildren(OutlineRow& row, QPoint topLeft, QPoint slideStart)
{
    // Taken before the row is added, so depths run 0, -1, -2 and a child lies behind its parent.
    const int depth = -static_cast<int>(m_rows.size());
    m_rows.push_back({&row, {topLeft, QSize(widthOf(row), HEIGHT)}, depth, slideStart});
    if (row.children.empty())
        return;

    // The children stand in the row's content area, which ends where the row ends.
    const QPoint contentArea = topLeft + QPoint(widthOf(row) - WIDTH, 0);
    const QPoint oneRowDown(0, HEIGHT);
    // In the last case just the first child is placed, beside the row: for a row 370 wide at x 0
    // it begins at 300, with 70 behind the row.
    if (row.kind() == Kind::Step)
        placeUpward(row.children, contentArea);
    else if (row.kind() == Kind::Topic || row.stacksChildren())
        placeDownward(row.children, contentArea + oneRowDown);
    else
        placeWithChildren(*row.children.front(), contentArea + QPoint(WIDTH_TARGET, 0), {-WIDTH_TARGET, 0});
}

} // namespace tamo
