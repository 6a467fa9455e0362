/*
 * Raises PM_CREATED, with a pointer to itself, from inside the handling of WINDOW_CREATED.
 */
#include "views/window/PlayerWindowPM.h"

#include "views/window/PlayerWindowEvent.h"

namespace tamo {

PlayerWindowPM::PlayerWindowPM(EventBus& bus)
    : m_subscription(bus.subscribe(PlayerWindowEvent::WINDOW_CREATED, [this, &bus] {
        bus.raise(PlayerWindowPMEvent::PM_CREATED, {.pm = this});
    }))
{
}

} // namespace tamo
