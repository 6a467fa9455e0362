#pragma once

#include "core/EventBus.h"

#include <QString>

namespace tamo::ItemLoadEvent {

struct Failure {
    int errorID = -1;
    QString errorText;
};

/// A media file could not be loaded or played.
inline constexpr Notice<Failure> ITEM_LOAD_ERROR{"itemLoadError"};

} // namespace tamo::ItemLoadEvent
