/*
 * Holds the look of one row for the skin to read, and works out where the label begins.
 */
#include "views/systemsteps/outline/OutlineImageButton.h"

#include "core/Assign.h"
#include "views/systemsteps/outline/OutlineLayout.h"
#include "views/systemsteps/outline/OutlineMoves.h"

namespace tamo {

namespace {

constexpr int MARKER_WIDTH = 75;
/// The label begins over the end of the last marker, which its picture leaves empty.
constexpr int MARKER_ROOM_FOR_LABEL = 25;
constexpr int LABEL_GAP = 5;

} // namespace

OutlineImageButton::OutlineImageButton(int rowId, RowLook look)
    : m_rowId(rowId)
    , m_look(std::move(look))
{
}

// The properties markers, markersX, tagIcon and isTarget are CONSTANT and notify nobody, so their
// values must stay the same for as long as the host serves its row.
void OutlineImageButton::setLook(const RowLook& look)
{
    if (assign(m_look, look))
        emit lookChanged();
}

// A target gives 370 - 300 = 70. One marker gives 75 - 25 + 5 = 55, and two give 130.
int OutlineImageButton::labelX() const
{
    if (m_look.isTarget)
        return OutlineLayout::WIDTH - OutlineLayout::WIDTH_TARGET;
    if (m_look.markers.isEmpty())
        return LABEL_GAP;
    return static_cast<int>(m_look.markers.size()) * MARKER_WIDTH - MARKER_ROOM_FOR_LABEL + LABEL_GAP;
}

int OutlineImageButton::markerWidth()
{
    return MARKER_WIDTH;
}

int OutlineImageButton::slideDuration()
{
    return OutlineMoves::GROUP_ELEMENT_MOVE_IN_DURATION.count();
}

int OutlineImageButton::wideningDuration()
{
    return OutlineMoves::WIDENING_DURATION.count();
}

} // namespace tamo
