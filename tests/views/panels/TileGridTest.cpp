/*
 * Checks the arithmetic that arranges tiles in a pane: tile size, column count, panel rectangle
 * and whether the grid has to scroll. One static call takes the pane, the icons and a tile width
 * from before, and returns a plain value, so no screen or playback is needed. Rows aren't part of
 * the result used here and are derived from the columns.
 */
#include "views/panels/TileGrid.h"

#include <gtest/gtest.h>

namespace tamo {
namespace {

constexpr QSize WIDE_PANE{1024, 540};
/// The size of the shipped guides' icons.
constexpr QSize ICON{160, 130};

constexpr TileIcon LOADING{.isLoading = true};

QList<TileIcon> icons(int count, QSize icon = ICON)
{
    return QList<TileIcon>(count, {.size = icon});
}

// Rounds up, so 5 tiles in 3 columns give (5 + 2) / 3 = 2 rows. Zero columns give zero rows
// instead of a division by zero.
int rowsOf(const TileGrid& grid, int count)
{
    return grid.columns > 0 ? (count + grid.columns - 1) / grid.columns : 0;
}

TEST(TileGridTest, TheCountOfTilesLimitsTheColumns)
{
    const struct {
        int tiles;
        int columns;
        int rows;
    } cases[] = {{1, 1, 1}, {3, 3, 1}, {4, 2, 2}, {5, 3, 2}, {9, 3, 3}, {10, 5, 2}, {16, 4, 4}, {30, 7, 5}};
    for (const auto& [tiles, columns, rows] : cases) {
        // The pane is roomy enough that the number of tiles decides, not the width: even 7 columns
        // of 204 need just 1428 of 2048.
        const TileGrid grid = TileGrid::layOut({2048, 1400}, icons(tiles), 0);
        EXPECT_EQ(grid.columns, columns) << tiles << " tiles";
        EXPECT_EQ(rowsOf(grid, tiles), rows) << tiles << " tiles";
    }
}

TEST(TileGridTest, TilesTakeTheSizeOfTheLargestIconAndTheGridIsCentred)
{
    const TileGrid grid = TileGrid::layOut(WIDE_PANE, {{.size = ICON}, {.size = {100, 150}}, {}}, 0);
    // The width comes from the first icon and the height from the second; the tile without an icon
    // changes neither.
    EXPECT_EQ(grid.tile, QSizeF(160 + 2 * 22, 150 + 2 * 30 + TileGrid::LABEL_HEIGHT));
    EXPECT_EQ(grid.columns, 3);
    EXPECT_EQ(grid.panel, QRectF((1024 - 692) / 2, (540 - 356) / 2, 3 * 204 + 80, 236 + 120));
    EXPECT_FALSE(grid.isTight);

    // The icon alone would give 160 + 44 = 204, so the width passed in acts as a lower bound.
    EXPECT_EQ(TileGrid::layOut(WIDE_PANE, icons(3), 300).tile.width(), 300) << "a tile keeps its width";
}

TEST(TileGridTest, TheWidestTileLeavesRoomBesideIt)
{
    const TileGrid narrow = TileGrid::layOut({300, 540}, icons(2, {206, 100}), 0);
    // The icon asks for 206 + 44 = 250, but a pane of 300 leaves a panel of 260, and its padding
    // of 80 leaves 180.
    EXPECT_EQ(narrow.tile.width(), 180);
    EXPECT_EQ(narrow.columns, 1);
    EXPECT_EQ(narrow.panel.width(), 260);
    EXPECT_EQ(narrow.panel.left(), 20);

    // Here 100 - 40 - 80 is below zero, so the tile width stops at 0 and the padding alone
    // remains.
    const TileGrid none = TileGrid::layOut({100, 540}, icons(2), 0);
    EXPECT_EQ(none.tile.width(), 0);
    EXPECT_EQ(none.columns, 0);
    EXPECT_EQ(none.panel.width(), 80);
}

TEST(TileGridTest, AGridTallerThanThePaneKeepsItsIconsAndScrolls)
{
    const TileGrid tall = TileGrid::layOut({960, 166}, icons(3), 0);
    EXPECT_TRUE(tall.isTight);
    EXPECT_EQ(tall.panel.top(), 0);
    EXPECT_EQ(tall.panel.height(), 166);
    EXPECT_EQ(tall.tile.height(), 130 + 2 * 30 + TileGrid::LABEL_HEIGHT);
    EXPECT_LT(tall.viewport.height(), tall.tile.height());

    const TileGrid fits = TileGrid::layOut({960, 336}, icons(3), 0);
    EXPECT_FALSE(fits.isTight) << "a grid exactly as tall as the pane stands in it";
    EXPECT_EQ(fits.panel.top(), 0);
}

TEST(TileGridTest, TilesWithoutAnIconAreStillLargeEnoughToReadAndTap)
{
    // A default QSize is -1 by -1, unlike the explicit zero; both must give a usable tile.
    for (const QSize icon : {QSize(), QSize(0, 0)}) {
        const TileGrid grid = TileGrid::layOut(WIDE_PANE, icons(3, icon), 0);
        EXPECT_EQ(grid.columns, 3);
        EXPECT_GE(grid.tile.width(), 130);
        EXPECT_GE(grid.tile.height(), 44);
    }
}

TEST(TileGridTest, ATileWhoseIconIsStillLoadingHasNoSizeYet)
{
    const QList<TileIcon> small = icons(3, {100, 80});
    // Loading tiles still count towards the columns but add nothing to the tile size.
    EXPECT_EQ(TileGrid::layOut(WIDE_PANE, {small[0], LOADING, LOADING}, 0),
              TileGrid::layOut(WIDE_PANE, small, 0))
        << "the first showing gives the same grid as a later one";

    const TileGrid none = TileGrid::layOut(WIDE_PANE, {LOADING, LOADING}, 0);
    EXPECT_EQ(none.tile, QSizeF(0, 0));
    EXPECT_EQ(none.columns, 0);
}

TEST(TileGridTest, APanelWithoutTilesHasNoColumns)
{
    const TileGrid empty = TileGrid::layOut(WIDE_PANE, {}, 0);
    EXPECT_EQ(empty.columns, 0);
    EXPECT_EQ(empty.panel.width(), 80);
    EXPECT_EQ(empty.panel.height(), 100);
}

} // namespace
} // namespace tamo
