#pragma once

#include <QImage>
#include <QSize>

#include <optional>

struct mpv_handle;
struct mpv_render_context;

namespace tamo {

class MpvChannel;

/// Draws mpv's frames into images without a graphics card. It must be destroyed before mpv.
class MpvRenderer {
public:
    /// Wakes the channel's worker whenever a frame is due.
    MpvRenderer(mpv_handle& mpv, MpvChannel& channel);
    MpvRenderer(const MpvRenderer&) = delete;
    MpvRenderer& operator=(const MpvRenderer&) = delete;
    ~MpvRenderer();

    bool isValid() const { return m_context != nullptr; }
    /// None when neither the frame nor the size has changed.
    std::optional<QImage> renderIfDue(QSize size);

private:
    QImage render(QSize size);

    mpv_render_context* m_context = nullptr;
    QSize m_size;
    bool m_hasFrame = false;
};

} // namespace tamo
