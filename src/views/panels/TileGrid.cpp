#include "views/panels/TileGrid.h"

#include <algorithm>
#include <array>

namespace tamo {

namespace {

/// The most columns by the count of tiles, chosen to leave few gaps in the last row. No zone has more tiles.
constexpr std::array MAX_COLUMNS{0, 1, 2, 3, 2, 3, 3, 4, 4, 3, 5, 4, 4, 5, 5, 5, 4};

constexpr int HORIZONTAL_ALLOWANCE = 80;
/// What the widest tile leaves of the pane.
constexpr int ROOM_BESIDE_TILE = 120;
constexpr int ICON_MARGINS = 2 * TileGrid::LEFT_AND_RIGHT_MARGIN;

/// A tile is this wide for its label's sake, whatever its icon. It narrows to the least to keep a column.
constexpr int LABEL_TILE_WIDTH = 200;
constexpr int LEAST_TILE_WIDTH = 130;
constexpr QSize LARGEST_ICON{320, 240};
constexpr int LABEL_HEIGHT = 26;

struct VerticalSpacing {
    int heading;
    int foot;
    /// A tile's height without its icon.
    int aroundIcon;
    /// How far icons shrink to let all rows show.
    int leastIcon;
};
constexpr VerticalSpacing ROOMY{84, 36, 2 * TileGrid::TOP_AND_BOTTOM_MARGIN + LABEL_HEIGHT, 96};
constexpr VerticalSpacing TIGHT{40, 8, 50, 48};

QSize shrunkInto(QSize icon, QSize room)
{
    return icon.isEmpty() ? QSize(0, 0) : icon.scaled(room.boundedTo(icon), Qt::KeepAspectRatio);
}

QSize largestOf(const QList<QSize>& icons, QSize room)
{
    QSize largest(0, 0);
    for (const QSize icon : icons)
        largest = largest.expandedTo(shrunkInto(icon, room));
    return largest;
}

int widestTile(int paneWidth)
{
    return std::max(paneWidth - ROOM_BESIDE_TILE, 0);
}

int tileWidthFor(int paneWidth, int columns, int iconWidth)
{
    const int share = (paneWidth - HORIZONTAL_ALLOWANCE) / std::max(columns, 1);
    const int wanted = std::max(iconWidth + ICON_MARGINS, LABEL_TILE_WIDTH);
    return std::min(widestTile(paneWidth), std::clamp(share, LEAST_TILE_WIDTH, wanted));
}

/// The tiles narrow to keep the most columns that the count allows. Where fewer columns fit all the same,
/// they take the room that is left, up to what their icons want.
std::pair<int, int> columnsAndTileWidth(int paneWidth, int maxColumns, int iconWidth)
{
    const int narrowest = tileWidthFor(paneWidth, maxColumns, iconWidth);
    if (narrowest <= 0)
        return {0, 0};
    const int columns = std::min((paneWidth - HORIZONTAL_ALLOWANCE) / narrowest, maxColumns);
    return {columns, columns > 0 ? tileWidthFor(paneWidth, columns, iconWidth) : narrowest};
}

int gridHeight(const VerticalSpacing& spacing, int rows, int iconHeight)
{
    return rows * (iconHeight + spacing.aroundIcon) + (rows - 1) * TileGrid::TILE_VERTICAL_SPACING
           + spacing.heading + spacing.foot;
}

int fittedIconHeight(const VerticalSpacing& spacing, int rows, int paneHeight, int iconHeight)
{
    const int share = (paneHeight - gridHeight(spacing, rows, 0)) / std::max(rows, 1);
    return std::min(iconHeight, std::max(share, spacing.leastIcon));
}

} // namespace

TileGrid TileGrid::layOut(QSize pane, const QList<QSize>& icons)
{
    const int count = static_cast<int>(icons.size());
    const int maxColumns = MAX_COLUMNS.at(count);
    const auto [columns, tileWidth] =
        columnsAndTileWidth(pane.width(), maxColumns, largestOf(icons, LARGEST_ICON).width());
    const int rows = columns > 0 ? (count + columns - 1) / columns : std::min(count, 1);
    const int width = columns * tileWidth + HORIZONTAL_ALLOWANCE;

    const int iconWidth = std::max(tileWidth - ICON_MARGINS, 0);
    const int tallestIcon =
        largestOf(icons, LARGEST_ICON.boundedTo({iconWidth, LARGEST_ICON.height()})).height();
    const int roomyHeight =
        gridHeight(ROOMY, rows, fittedIconHeight(ROOMY, rows, pane.height(), tallestIcon));
    const bool isTight = roomyHeight > pane.height();
    const VerticalSpacing& spacing = isTight ? TIGHT : ROOMY;
    const int iconHeight = fittedIconHeight(spacing, rows, pane.height(), tallestIcon);
    const int height = std::min(roomyHeight, pane.height());

    return {
        .panel = QRect((pane.width() - width) / 2, (pane.height() - height) / 2, width, height),
        .isTight = isTight,
        .viewport = QRect(HORIZONTAL_ALLOWANCE / 2, spacing.heading, columns * tileWidth,
                          std::max(height - spacing.heading - spacing.foot, 0)),
        .columns = columns,
        .tile = QSize(tileWidth, iconHeight + spacing.aroundIcon),
        .iconRoom = QSize(iconWidth, iconHeight),
    };
}

} // namespace tamo
