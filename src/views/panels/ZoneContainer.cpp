/*
 * Builds the tiles of a zone and keeps the grid that holds them up to date. A new pane size or a
 * finished picture leads to layOut, which measures every icon again. Showing or hiding the
 * responses switches the labels and the tiles' clicks together.
 */
#include "views/panels/ZoneContainer.h"

#include "core/Assign.h"
#include "model/structure/Zones.h"

namespace tamo {

namespace {

/// How the note of a choice that has a tile begins.
constexpr QStringView TILE_INDICATOR = u"in;";

// These stay English in a Hebrew guide, as the default headings do.
constexpr QStringView CHOOSE_PANEL =
    u"This panel displays how to continue from the current Step if you are ready to go on.";
constexpr QStringView MORE_PANEL =
    u"This panel provides additional Layers of Steps you may wish to access if you are not ready to go on.";

} // namespace

// The label is chosen from m_look, so m_look must stay declared before m_label.
ZoneContainer::ZoneContainer(const CommonZoneVO& zone, const TamoModel& model, EventBus& bus,
                             Scheduler& scheduler, MediaLibrary& library, QObject* parent)
    : QObject(parent)
    , m_look(lookOf(zone))
    , m_label(zone.isDefaultLabel() ? m_look.defaultLabel.toString() : zone.label())
    , m_tiles(scheduler)
{
    for (CommonStructureElement* child : zone.children()) {
        auto* choice = dynamic_cast<ContentZoneVO*>(child);
        // A child of another type casts to null and is skipped, like a choice whose note lacks the
        // prefix. A tile's index can therefore differ from its child's index in the zone.
        if (!choice || !choice->note().startsWith(TILE_INDICATOR))
            continue;
        const ZoneTitle& tile = m_tiles.append(std::make_unique<ZoneTitle>(*choice, model, bus, library));
        connect(&tile, &ZoneTitle::imageChanged, this, &ZoneContainer::layOut);
    }
}

ZoneContainer::Look ZoneContainer::lookOf(const CommonZoneVO& zone)
{
    // Any type other than a choose zone gets the help look.
    if (zone.type() == StructureElementType::CHOOSE_ZONE)
        return {0xCADEA1, 0x596D30, ChooseZoneVO::DEFAULT_LABEL, CHOOSE_PANEL};
    return {0xFBCF98, 0x895D26, HelpZoneVO::DEFAULT_LABEL, MORE_PANEL};
}

void ZoneContainer::setPaneSize(QSize size)
{
    m_paneSize = size;
    layOut();
}

void ZoneContainer::layOut()
{
    QList<TileIcon> icons;
    for (const auto& tile : m_tiles)
        icons.append({.isLoading = tile->isIconLoading(), .size = tile->image().size()});
    // The width in use is a floor for each tile whose icon has finished loading, so tiles narrow
    // only where the pane lacks room. An icon 200 wide asks for 200 + 2 * 22 = 244, but a pane of
    // 300 allows 300 - 120 = 180.
    const int currentTileWidth = static_cast<int>(m_grid.tile.width());
    if (assign(m_grid, TileGrid::layOut(m_paneSize, icons, currentTileWidth)))
        emit gridChanged();
}

void ZoneContainer::showResponses()
{
    setShowsLabels(true);
    setChildEnabled(true);
}

void ZoneContainer::hideResponses()
{
    setShowsLabels(false);
    enableTiles(false);
}

void ZoneContainer::setShowsLabels(bool showsLabels)
{
    if (assign(m_showsLabels, showsLabels))
        emit showsLabelsChanged();
}

void ZoneContainer::setChildEnabled(bool isEnabled)
{
    m_childEnabled = isEnabled;
    enableTiles(isEnabled);
}

void ZoneContainer::enableTiles(bool isEnabled)
{
    for (const auto& tile : m_tiles)
        tile->setEnabled(isEnabled);
}

} // namespace tamo
