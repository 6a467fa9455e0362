#pragma once

#include <QList>
#include <QQmlEngine>
#include <QRectF>
#include <QSize>

namespace tamo {

/// A tile's icon, as the grid measures it.
struct TileIcon {
    /// The picture is still on its way, so the tile has no size yet.
    bool isLoading = false;
    /// Empty where the choice names no picture or it could not be had.
    QSize size;
};

/// Where the panel of a zone stands on the media pane, and how its tiles are laid out in it.
struct TileGrid {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QRectF panel MEMBER panel CONSTANT)
    Q_PROPERTY(bool isTight MEMBER isTight CONSTANT)
    Q_PROPERTY(QRectF viewport MEMBER viewport CONSTANT)
    Q_PROPERTY(int columns MEMBER columns CONSTANT)
    Q_PROPERTY(int rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(QSizeF tile MEMBER tile CONSTANT)
    Q_PROPERTY(int topAndBottomMargin READ topAndBottomMargin CONSTANT)
    Q_PROPERTY(int labelHeight READ labelHeight CONSTANT)

public:
    static constexpr int LEFT_AND_RIGHT_MARGIN = 22;
    static constexpr int TOP_AND_BOTTOM_MARGIN = 30;
    static constexpr int TILE_VERTICAL_SPACING = 20;
    /// The label beneath a tile's icon.
    static constexpr int LABEL_HEIGHT = 26;

    /// Takes each tile's icon and the width at which the tiles are drawn now.
    static TileGrid layOut(QSize pane, const QList<TileIcon>& icons, int currentTileWidth);

    int rowSpacing() const { return TILE_VERTICAL_SPACING; }
    int topAndBottomMargin() const { return TOP_AND_BOTTOM_MARGIN; }
    int labelHeight() const { return LABEL_HEIGHT; }
    bool operator==(const TileGrid&) const = default;

    QRectF panel;
    /// The grid is taller than the pane. The panel then spans the pane's height, gives up most of its
    /// vertical margins to the tiles, and scrolls.
    bool isTight = false;
    /// The part of the panel that shows the tiles. The heading stands above it.
    QRectF viewport;
    int columns = 0;
    /// Every tile has this size. Neighbours in a row touch.
    QSizeF tile;
};

} // namespace tamo
