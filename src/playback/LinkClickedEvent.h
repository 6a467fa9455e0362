#pragma once

#include "core/EventBus.h"

#include <QString>

namespace tamo::LinkClickedEvent {

struct Link {
    /// The id of the link action.
    int id = -1;
    QString url;
};

/// The user has opened an address of a link action.
inline constexpr Notice<Link> LINK_CLICKED{"LinkClickedEventLinkClicked"};

} // namespace tamo::LinkClickedEvent
