#pragma once

#include "core/EventBus.h"
#include "platform/downloads/Loader.h"

/// How the media of the requested step are loading.
namespace tamo::BackendContentLoaderEvent {

struct Loading {
    const Loader* loader = nullptr;
};

inline constexpr Notice<Loading> PROGRESS{"onContentLoaderProgress"};
/// Comes just before the result of the preload. The loader is null for a step that has none.
inline constexpr Notice<Loading> COMPLETE{"onContentLoaderComplete"};

} // namespace tamo::BackendContentLoaderEvent
