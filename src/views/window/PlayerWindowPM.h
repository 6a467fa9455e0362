#pragma once

#include "core/EventBus.h"

namespace tamo {

/// Answers the window's creation with the notice on which the controllers begin their work.
class PlayerWindowPM {
public:
    explicit PlayerWindowPM(EventBus& bus);

private:
    Subscription m_subscription;
};

} // namespace tamo
