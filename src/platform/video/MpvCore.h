#pragma once

#include "platform/video/MpvChannel.h"

#include <QByteArray>
#include <QSize>

#include <memory>
#include <optional>

struct mpv_event;
struct mpv_event_property;
struct mpv_handle;

namespace tamo {

/// One instance of mpv: turns wishes into its commands and its events into a status.
///
/// Making and destroying it takes long. Nothing in between waits for mpv, which lets the same thread render.
class MpvCore {
public:
    /// Wakes the channel's worker whenever there are events to read.
    explicit MpvCore(MpvChannel& channel);

    /// None if mpv could not be started, in which case nothing else may be called.
    mpv_handle* handle() const { return m_handle.get(); }

    void load(const QByteArray& address);
    void apply(const MpvWishes& wishes);
    void readEvents();

    const MpvStatus& status() const { return m_status; }
    QSize pictureSize() const { return m_pictureSize; }

private:
    struct Destroyer {
        void operator()(mpv_handle* handle) const;
    };

    void read(const mpv_event& event);
    void read(const mpv_event_property& property);

    std::unique_ptr<mpv_handle, Destroyer> m_handle;
    std::optional<MpvWishes> m_applied;
    MpvStatus m_status;
    QSize m_pictureSize;
    int m_acceptedSeek = 0;
    int m_runningSeek = 0;
};

} // namespace tamo
