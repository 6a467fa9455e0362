/*
 * Computes where a form panel and its parts stand on the media pane. It stacks title, rows and
 * buttons upright by default, shrinks to the title alone without rows or room, and puts title and
 * buttons beside the rows on a low but wide pane. The functions are pure arithmetic on the pane
 * size and the height of the rows.
 */
#include "views/panels/FormLayout.h"

#include <algorithm>

namespace tamo {

namespace {

constexpr int DEFAULT_FORM_GAP = 20;
constexpr int DEFAULT_FORM_TOP = 30;
constexpr int DEFAULT_FORM_BOTTOM = 20;
constexpr int MIN_FORM_TOP = 10;
constexpr int MIN_FORM_BOTTOM = 10;

/// What the panel leaves free of the pane's height.
constexpr int PANE_MARGIN = 30;
constexpr int MIN_WIDTH = 400;
constexpr int WIDTH = 460;
constexpr int PADDING = 24;
constexpr int TITLE_HEIGHT = 22;
constexpr int BUTTON_HEIGHT = 44;

// 30 + 22 + 20 = 72 above the rows; the part below them comes to 44 + 20 = 64.
constexpr int TOP_PART = DEFAULT_FORM_TOP + TITLE_HEIGHT + DEFAULT_FORM_GAP;
constexpr int BOTTOM_PART = BUTTON_HEIGHT + DEFAULT_FORM_BOTTOM;

/// With less than this, rows that scroll are hard to fill in.
constexpr int USABLE_ROWS_HEIGHT = 100;
constexpr int SIDE_COLUMN_WIDTH = 170;
constexpr int STACKED_BUTTONS_HEIGHT = 2 * BUTTON_HEIGHT + 6;
// The smallest pane for this layout: 616 wide and 10 + 22 + 94 + 10 = 136 high.
constexpr QSize SIDE_BY_SIDE_SIZE{616,
                                  MIN_FORM_TOP + TITLE_HEIGHT + STACKED_BUTTONS_HEIGHT + MIN_FORM_BOTTOM};

FormLayout upright(QSize pane, int limit, int scrollerHeight)
{
    const int width = std::clamp(pane.width(), MIN_WIDTH, WIDTH);
    const int innerWidth = width - 2 * PADDING;
    // For rows of 200 this is 72 + 200 + 64 = 336. The gap between rows and buttons is not in it
    // and is added to the panel below, which becomes 356 high.
    const int neededHeight = TOP_PART + std::max(1, scrollerHeight) + BOTTOM_PART;
    const QPoint corner((pane.width() - width) / 2, std::max(0, (limit - neededHeight) / 2));

    // The rows and buttons stay empty rectangles here, which is what makes isCollapsed() true. The
    // panel is at most 73 high.
    if (scrollerHeight <= 1) {
        const int height = std::clamp(limit, 0, TOP_PART + 1);
        return {.panel = {corner, QSize(width, height)},
                .title = {PADDING, MIN_FORM_TOP, innerWidth, height - MIN_FORM_TOP - MIN_FORM_BOTTOM}};
    }
    return {.panel = {corner, QSize(width, neededHeight + DEFAULT_FORM_GAP)},
            .title = {PADDING, DEFAULT_FORM_TOP, innerWidth, TITLE_HEIGHT},
            .rows = {PADDING, TOP_PART, innerWidth, scrollerHeight},
            .buttons = {PADDING, TOP_PART + scrollerHeight + DEFAULT_FORM_GAP, innerWidth, BUTTON_HEIGHT}};
}

FormLayout sideBySide(QSize pane, int rowsHeight)
{
    const int width = SIDE_BY_SIDE_SIZE.width();
    const int wishedHeight =
        std::max(MIN_FORM_TOP + rowsHeight + MIN_FORM_BOTTOM, SIDE_BY_SIDE_SIZE.height() + 12);
    // With rows of 100 the wish is max(120, 148) = 148, cut to the pane if that is lower. The
    // caller guarantees at least 136, which leaves the title 136 - 20 - 94 = 22, its normal
    // height.
    const int height = std::min(wishedHeight, pane.height());
    const int innerHeight = height - MIN_FORM_TOP - MIN_FORM_BOTTOM;
    const int columnLeft = width - PADDING - SIDE_COLUMN_WIDTH;
    return {.panel = {(pane.width() - width) / 2, (pane.height() - height) / 2, width, height},
            .title = {columnLeft, MIN_FORM_TOP, SIDE_COLUMN_WIDTH, innerHeight - STACKED_BUTTONS_HEIGHT},
            .rows = {PADDING, MIN_FORM_TOP, columnLeft - 2 * PADDING, innerHeight},
            .buttons = {columnLeft, height - MIN_FORM_BOTTOM - STACKED_BUTTONS_HEIGHT, SIDE_COLUMN_WIDTH,
                        STACKED_BUTTONS_HEIGHT},
            .isSideBySide = true};
}

} // namespace

FormLayout layoutForm(QSize pane, int rowsHeight)
{
    const int limit = pane.height() - PANE_MARGIN;
    // A pane 600 high gives a limit of 570 and room for 434 of rows. Room falls below 100 once the
    // pane is lower than 266.
    const int room = limit - TOP_PART - BOTTOM_PART;
    // The choice must not depend on the height of the rows, which depends on the width that they are given.
    if (rowsHeight > 0 && room < USABLE_ROWS_HEIGHT && pane.expandedTo(SIDE_BY_SIDE_SIZE) == pane)
        return sideBySide(pane, rowsHeight);
    return upright(pane, limit, std::min(room, rowsHeight));
}

} // namespace tamo
