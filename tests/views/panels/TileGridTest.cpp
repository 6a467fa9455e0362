#include "views/panels/TileGrid.h"

#include <gtest/gtest.h>

namespace tamo {
namespace {

constexpr QSize WIDE_PANE{1024, 540};
constexpr QSize ICON{160, 120};

QList<QSize> icons(int count, QSize icon = ICON)
{
    return QList<QSize>(count, icon);
}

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
    } cases[] = {{1, 1, 1}, {3, 3, 1}, {4, 2, 2}, {5, 3, 2}, {9, 3, 3}, {16, 4, 4}};
    for (const auto& [tiles, columns, rows] : cases) {
        const TileGrid grid = TileGrid::layOut({2048, 1400}, icons(tiles));
        EXPECT_EQ(grid.columns, columns) << tiles << " tiles";
        EXPECT_EQ(rowsOf(grid, tiles), rows) << tiles << " tiles";
    }
}

TEST(TileGridTest, ThePanelIsCentredAndKeepsItsTilesInsideThePane)
{
    for (const QSize pane : {WIDE_PANE, QSize(960, 300), QSize(300, 540)}) {
        const TileGrid grid = TileGrid::layOut(pane, icons(5));
        EXPECT_GE(grid.panel.left(), 0) << pane.width();
        EXPECT_EQ(grid.panel.left(), pane.width() - grid.panel.right()) << pane.width();
        EXPECT_LE(grid.panel.height(), pane.height()) << pane.width();
        EXPECT_LE(grid.columns * grid.tile.width(), pane.width() - 80) << pane.width();
    }
    const TileGrid narrow = TileGrid::layOut({300, 540}, icons(2, {400, 100}));
    EXPECT_EQ(narrow.columns, 1);
    EXPECT_EQ(narrow.tile.width(), 180) << "the widest tile leaves 120 of the pane";
}

TEST(TileGridTest, AGridTallerThanThePaneFillsItsHeightAndScrolls)
{
    const TileGrid tall = TileGrid::layOut({1024, 300}, icons(9));
    EXPECT_TRUE(tall.isTight);
    EXPECT_EQ(tall.panel.height(), 300);
    EXPECT_LT(tall.viewport.height(), rowsOf(tall, 9) * tall.tile.height());

    const TileGrid roomy = TileGrid::layOut(WIDE_PANE, icons(3));
    EXPECT_FALSE(roomy.isTight);
    EXPECT_GT(roomy.panel.top(), 0);
}

TEST(TileGridTest, TilesWithoutAnIconAreStillLargeEnoughToReadAndTap)
{
    for (const QSize icon : {QSize(), QSize(0, 0)}) {
        const TileGrid grid = TileGrid::layOut(WIDE_PANE, icons(3, icon));
        EXPECT_EQ(grid.columns, 3);
        EXPECT_GE(grid.tile.width(), 130);
        EXPECT_GE(grid.tile.height(), 44);
    }
}

TEST(TileGridTest, APanelWithoutTilesHasNoColumns)
{
    const TileGrid empty = TileGrid::layOut(WIDE_PANE, {});
    EXPECT_EQ(empty.columns, 0);
    EXPECT_EQ(empty.panel.width(), 80);
    EXPECT_EQ(TileGrid::layOut({100, 540}, icons(2)).columns, 0) << "a pane too narrow for any tile";
}

} // namespace
} // namespace tamo
