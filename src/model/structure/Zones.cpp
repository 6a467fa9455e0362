/*
 * Gives each zone class its element type and hands id and label to the common base. The choose
 * zone also tells an observer about a new selection.
 */
#include "model/structure/Zones.h"

#include "core/Assign.h"

namespace tamo {

TopZoneVO::TopZoneVO(int id, QString label)
    : CommonZoneVO(StructureElementType::TOP_ZONE, id, std::move(label))
{
    setDefaultLabel(true);
}

ChooseZoneVO::ChooseZoneVO(int id, QString label)
    : CommonZoneVO(StructureElementType::CHOOSE_ZONE, id, std::move(label))
{
}

void ChooseZoneVO::setSelectedContentId(int id)
{
    // The observer is called after the assignment, and not at all if assign() returns false or no
    // observer is set.
    if (assign(m_selectedContentId, id) && observer())
        observer()->onSelectionChanged(*this);
}

HelpZoneVO::HelpZoneVO(int id, QString label)
    : CommonZoneVO(StructureElementType::HELP_ZONE, id, std::move(label))
{
}

ContentZoneVO::ContentZoneVO(int id, QString label, QString icon, int firstStepId)
    : CommonZoneVO(StructureElementType::CONTENT_ZONE, id, std::move(label))
    , m_icon(std::move(icon))
    , m_firstStepId(firstStepId)
{
}

} // namespace tamo
