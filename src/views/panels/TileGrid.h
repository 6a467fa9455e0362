#pragma once

#include <QList>
#include <QQmlEngine>
#include <QRectF>
#include <QSize>

namespace tamo {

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
    Q_PROPERTY(QSizeF iconRoom MEMBER iconRoom CONSTANT)

public:
    static constexpr int LEFT_AND_RIGHT_MARGIN = 22;
    static constexpr int TOP_AND_BOTTOM_MARGIN = 30;
    static constexpr int TILE_VERTICAL_SPACING = 20;

    /// Takes the size of each tile's icon, which is empty where none has loaded.
    static TileGrid layOut(QSize pane, const QList<QSize>& icons);

    int rowSpacing() const { return TILE_VERTICAL_SPACING; }
    bool operator==(const TileGrid&) const = default;

    QRectF panel;
    /// The grid is taller than the pane. The panel then spans the pane's height and gives up most of its
    /// vertical margins, so that it scrolls only where it has to.
    bool isTight = false;
    /// The part of the panel that shows the tiles. The heading stands above it.
    QRectF viewport;
    int columns = 0;
    /// Neighbours in a row touch.
    QSizeF tile;
    /// A larger icon is drawn smaller.
    QSizeF iconRoom;
};

} // namespace tamo
