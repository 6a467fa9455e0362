#pragma once

#include "views/systemsteps/outline/OutlineRow.h"

#include <QRect>

#include <vector>

namespace tamo {

struct PlacedRow {
    OutlineRow* row = nullptr;
    QRect bounds;
    /// A row of greater depth is drawn above.
    int depth = 0;
    /// The way back to where its slide begins, which is behind the row that came before it.
    QPoint slideStart;
};

/// Where the rows stand, measured from the top left corner of the scrolled content.
class OutlineLayout {
public:
    static constexpr int HEIGHT = 30;
    /// A row in another's children, and the room from a row's children to its right edge.
    static constexpr int WIDTH = 370;
    static constexpr int WIDTH_EXPANDED = 775;
    static constexpr int WIDTH_TARGET = 300;
    /// Where the markers of a row begin that repeats the home marker of the path above it.
    static constexpr int GROUP_MARKER_OFFSET = -25;
    /// A row of the top level, so that the rows of a path stand where their home marker stands over the
    /// path's own, and end where the path ends.
    static constexpr int WIDTH_TOP_LEVEL = WIDTH - GROUP_MARKER_OFFSET;

    /// Centres a short top level, and moves it down as far as the rows opened above it need.
    void place(const OutlineRow::List& topLevel, int viewHeight);

    /// Valid until a row closes.
    const std::vector<PlacedRow>& rows() const { return m_rows; }
    QSize contentSize() const { return m_contentSize; }
    /// Null for a row that is gone.
    const PlacedRow* find(int rowId) const;

private:
    void placeDownward(const OutlineRow::List& rows, QPoint topLeft);
    void placeUpward(const OutlineRow::List& rows, QPoint bottomLeft);
    void placeWithChildren(OutlineRow& row, QPoint topLeft, QPoint slideStart);

    std::vector<PlacedRow> m_rows;
    QSize m_contentSize{0, 0};
};

} // namespace tamo
