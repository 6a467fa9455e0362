#include "views/systemsteps/outline/OutlineImageButton.h"

#include "core/Assign.h"
#include "views/systemsteps/outline/OutlineLayout.h"
#include "views/systemsteps/outline/OutlineMoves.h"

namespace tamo {

namespace {

constexpr int MARKER_WIDTH = 75;
constexpr int MARKER_OVERLAP = 25;
constexpr int LABEL_GAP = 5;

} // namespace

OutlineImageButton::OutlineImageButton(int rowId, RowLook look)
    : m_rowId(rowId)
    , m_look(std::move(look))
{
}

void OutlineImageButton::setLook(const RowLook& look)
{
    if (assign(m_look, look))
        emit lookChanged();
}

int OutlineImageButton::labelX() const
{
    if (m_look.isTarget)
        return OutlineLayout::WIDTH - OutlineLayout::WIDTH_TARGET;
    return static_cast<int>(m_look.markers.size()) * markerStep() + LABEL_GAP;
}

int OutlineImageButton::markerStep()
{
    return MARKER_WIDTH - MARKER_OVERLAP;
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
