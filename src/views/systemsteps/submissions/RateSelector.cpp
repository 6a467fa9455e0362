/*
 * Holds the star count and reports clicks, which do not change the count by themselves.
 */
#include "views/systemsteps/submissions/RateSelector.h"

#include "core/Assign.h"

namespace tamo {

void RateSelector::setValue(int value)
{
    if (assign(m_value, value))
        emit valueChanged();
}

void RateSelector::click(qreal x)
{
    int selected = 0;
    // Stars start at 0, 68, 136, 204 and 272, so x = 68 still gives 1 and x = 0 gives 0.
    for (int star = 0; star < STAR_COUNT; ++star)
        selected += x > star * (STAR_WIDTH + GAP);
    emit clicked(selected);
}

} // namespace tamo
