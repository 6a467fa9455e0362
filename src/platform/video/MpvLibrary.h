#pragma once

#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/stream_cb.h>

namespace tamo {

/// The functions of libmpv that the player calls.
struct MpvLibrary {
    decltype(&mpv_create) create;
    decltype(&mpv_initialize) initialize;
    decltype(&mpv_terminate_destroy) terminateDestroy;
    decltype(&mpv_set_option_string) setOptionString;
    decltype(&mpv_set_property_async) setPropertyAsync;
    decltype(&mpv_get_property_async) getPropertyAsync;
    decltype(&mpv_observe_property) observeProperty;
    decltype(&mpv_command_async) commandAsync;
    decltype(&mpv_wait_event) waitEvent;
    decltype(&mpv_set_wakeup_callback) setWakeupCallback;
    decltype(&mpv_error_string) errorString;
    decltype(&mpv_stream_cb_add_ro) streamCbAddRo;
    decltype(&mpv_render_context_create) renderContextCreate;
    decltype(&mpv_render_context_set_update_callback) renderContextSetUpdateCallback;
    decltype(&mpv_render_context_update) renderContextUpdate;
    decltype(&mpv_render_context_render) renderContextRender;
    decltype(&mpv_render_context_free) renderContextFree;
};

/// libmpv, loaded by the first video that is played: loading it with all that it links takes longer than
/// starting the rest of the player, and a guide need not begin with a video. Null where it cannot be loaded;
/// once a player has been made from it, it is there.
const MpvLibrary* mpvLibrary();

} // namespace tamo
