/*
 * Applies a turn only if the stored filter, where there is one, accepts it.
 */
#include "support/platform/FakeDevice.h"

namespace tamo {

void FakeDevice::turn(Orientation orientation)
{
    if (!m_filter || m_filter(orientation))
        currentOrientation = orientation;
}

} // namespace tamo
