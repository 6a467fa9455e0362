/*
 * Stores the home crumb's label and expanded state, and emits the matching signal when assign
 * returns true.
 */
#include "views/breadcrumbs/CrumbButtonHome.h"

#include "core/Assign.h"

namespace tamo {

void CrumbButtonHome::setLabel(const QString& label)
{
    if (assign(m_label, label))
        emit labelChanged();
}

void CrumbButtonHome::setExpanded(bool isExpanded)
{
    if (assign(m_isExpanded, isExpanded))
        emit isExpandedChanged();
}

} // namespace tamo
