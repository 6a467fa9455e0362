#include "views/panels/TileGrid.h"

#include <algorithm>
#include <array>

namespace tamo {

namespace {

/// The most columns by the count of tiles, chosen to leave few gaps in the last row.
constexpr std::array MAX_COLUMNS{0, 1, 2, 3, 2, 3, 3, 4, 4, 3, 5, 4, 4,
                                 5, 5, 5, 4, 6, 6, 5, 5, 7, 6, 6, 6, 5};
constexpr int LAST_COUNT_OF_SEVEN = 32;
constexpr int LAST_COUNT_OF_SIX = 36;

/// Room across the grid, and down it, for the panel's margins and its heading.
constexpr int HORIZONTAL_ALLOWANCE = 80;
constexpr int VERTICAL_ALLOWANCE = 120;
/// What the widest tile leaves of the pane.
constexpr int ROOM_BESIDE_TILE = 120;

/// A tile without an icon, or whose icon could not be had, is as wide as a label needs. Without this it would
/// have no size at all, and its choice would be out of reach. One whose icon is still loading has no size
/// yet, so that its first showing gives the same grid as a later one.
constexpr int LABEL_TILE_WIDTH = 200;

/// How the vertical allowance divides into the heading above the grid and the foot below it.
struct VerticalSpacing {
    int heading;
    int foot;
};
constexpr VerticalSpacing ROOMY{84, VERTICAL_ALLOWANCE - 84};
/// A grid as tall as the pane, or taller, keeps for itself what it can: the heading is as high as its line.
constexpr VerticalSpacing TIGHT{30, 4};

int maxColumnsFor(int count)
{
    if (count >= 0 && count < std::ssize(MAX_COLUMNS))
        return MAX_COLUMNS.at(count);
    if (count <= LAST_COUNT_OF_SEVEN)
        return 7;
    return count <= LAST_COUNT_OF_SIX ? 6 : 0;
}

int widthCandidate(const TileIcon& icon, int currentTileWidth)
{
    if (icon.isLoading)
        return 0;
    const int fromIcon =
        icon.size.isEmpty() ? LABEL_TILE_WIDTH : icon.size.width() + 2 * TileGrid::LEFT_AND_RIGHT_MARGIN;
    return std::max(fromIcon, currentTileWidth);
}

int heightCandidate(const TileIcon& icon)
{
    if (icon.isLoading)
        return 0;
    const int iconHeight = icon.size.isEmpty() ? 0 : icon.size.height();
    return iconHeight + 2 * TileGrid::TOP_AND_BOTTOM_MARGIN + TileGrid::LABEL_HEIGHT;
}

} // namespace

TileGrid TileGrid::layOut(QSize pane, const QList<TileIcon>& icons, int currentTileWidth)
{
    const int count = static_cast<int>(icons.size());
    int tileWidth = 0;
    int tileHeight = 0;
    for (const TileIcon& icon : icons) {
        tileWidth = std::max(tileWidth, widthCandidate(icon, currentTileWidth));
        tileHeight = std::max(tileHeight, heightCandidate(icon));
    }
    if (ROOM_BESIDE_TILE + tileWidth > pane.width())
        tileWidth = std::max(pane.width() - ROOM_BESIDE_TILE, 0);

    const int fitting = tileWidth > 0 ? (pane.width() - HORIZONTAL_ALLOWANCE) / tileWidth : 0;
    const int columns = std::max(std::min({fitting, maxColumnsFor(count), count}), 0);
    const int rows = columns > 0 ? (count + columns - 1) / columns : std::min(count, 1);
    const int width = columns * tileWidth + HORIZONTAL_ALLOWANCE;
    const int tilesHeight = rows * tileHeight + (rows - 1) * TILE_VERTICAL_SPACING;

    const bool isTight = tilesHeight + VERTICAL_ALLOWANCE > pane.height();
    const VerticalSpacing& spacing = isTight ? TIGHT : ROOMY;
    const int height = isTight ? pane.height() : tilesHeight + VERTICAL_ALLOWANCE;

    return {
        .panel = QRect((pane.width() - width) / 2, (pane.height() - height) / 2, width, height),
        .isTight = isTight,
        .viewport = QRect(HORIZONTAL_ALLOWANCE / 2, spacing.heading, columns * tileWidth,
                          std::max(height - spacing.heading - spacing.foot, 0)),
        .columns = columns,
        .tile = QSize(tileWidth, tileHeight),
    };
}

} // namespace tamo
