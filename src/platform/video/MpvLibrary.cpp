/*
 * Loads libmpv at run time and collects its functions in a table of pointers. The first call of
 * mpvLibrary() does the work, and later calls get the same table. Either all functions are found
 * or the library counts as absent, so callers need to check only the one pointer and not each
 * function.
 */
#include "platform/video/MpvLibrary.h"

#include <QLibrary>
#include <QLoggingCategory>

#include <optional>

namespace tamo {

namespace {

Q_LOGGING_CATEGORY(lcVideo, "tamo.video", QtInfoMsg)

/// The major version of libmpv's interface that the player is built for.
constexpr int MPV_LIBRARY_VERSION = 2;

// Looks up functions by name and remembers whether one was missing. The type of each pointer comes
// from the table's field, so the name must be that of the function the field was declared with;
// the cast hides a mismatch.
class Resolver {
public:
    explicit Resolver(QLibrary& library)
        : m_library(library)
    {
    }

    template <typename Function>
    void operator()(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(m_library.resolve(name));
        // Once false it stays false, so a single check after the last lookup is enough.
        m_isComplete = m_isComplete && function;
    }

    bool isComplete() const { return m_isComplete; }

private:
    QLibrary& m_library;
    bool m_isComplete = true;
};

std::optional<MpvLibrary> load()
{
    // Kept loaded for the rest of the run: the players' threads may still be in it at exit.
    static QLibrary library(QStringLiteral("mpv"), MPV_LIBRARY_VERSION);
    if (!library.load()) {
        qCWarning(lcVideo) << "No video can be played:" << library.errorString();
        return std::nullopt;
    }
    MpvLibrary mpv{};
    Resolver resolve(library);
    resolve(mpv.create, "mpv_create");
    resolve(mpv.initialize, "mpv_initialize");
    resolve(mpv.terminateDestroy, "mpv_terminate_destroy");
    resolve(mpv.setOptionString, "mpv_set_option_string");
    resolve(mpv.setPropertyAsync, "mpv_set_property_async");
    resolve(mpv.getPropertyAsync, "mpv_get_property_async");
    resolve(mpv.observeProperty, "mpv_observe_property");
    resolve(mpv.commandAsync, "mpv_command_async");
    resolve(mpv.waitEvent, "mpv_wait_event");
    resolve(mpv.setWakeupCallback, "mpv_set_wakeup_callback");
    resolve(mpv.errorString, "mpv_error_string");
    resolve(mpv.streamCbAddRo, "mpv_stream_cb_add_ro");
    resolve(mpv.renderContextCreate, "mpv_render_context_create");
    resolve(mpv.renderContextSetUpdateCallback, "mpv_render_context_set_update_callback");
    resolve(mpv.renderContextUpdate, "mpv_render_context_update");
    resolve(mpv.renderContextRender, "mpv_render_context_render");
    resolve(mpv.renderContextFree, "mpv_render_context_free");
    if (!resolve.isComplete()) {
        qCWarning(lcVideo) << "No video can be played: libmpv lacks a function that the player needs";
        return std::nullopt;
    }
    return mpv;
}

} // namespace

const MpvLibrary* mpvLibrary()
{
    // Players are made on several threads; the first one loads it.
    static const std::optional<MpvLibrary> mpv = load();
    // A failed load is kept as well: it is logged once and not tried again before the next start.
    return mpv ? &*mpv : nullptr;
}

} // namespace tamo
