#include "platform/video/MpvRenderer.h"

#include "core/Assign.h"
#include "platform/video/MpvChannel.h"
#include "platform/video/MpvLibrary.h"

#include <array>
#include <cstddef>
#include <span>

namespace tamo {

namespace {

/// A tiny file can claim an aspect ratio that would make each frame take gigabytes.
constexpr QSize MAX_SIZE{4096, 4096};

/// mpv leaves the fourth byte undefined, while Qt relies on it as soon as it blends the image in a fade.
void makeOpaque(QImage& image)
{
    const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb));
    for (QRgb& pixel : pixels)
        pixel |= 0xFF000000;
}

} // namespace

MpvRenderer::MpvRenderer(mpv_handle& mpv, MpvChannel& channel)
{
    char type[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, type}, {}};
    if (mpvLibrary()->renderContextCreate(&m_context, &mpv, parameters) >= 0)
        mpvLibrary()->renderContextSetUpdateCallback(m_context, MpvChannel::wakeWorker, &channel);
}

MpvRenderer::~MpvRenderer()
{
    mpvLibrary()->renderContextFree(m_context);
}

std::optional<QImage> MpvRenderer::renderIfDue(QSize size)
{
    const bool isNewFrame = mpvLibrary()->renderContextUpdate(m_context) & MPV_RENDER_UPDATE_FRAME;
    const bool isNewSize = assign(m_size, size);
    m_hasFrame = m_hasFrame || isNewFrame;
    if (!isNewFrame && !(isNewSize && m_hasFrame))
        return std::nullopt;

    // The first frame can come before the news of its size. mpv waits until it is taken, and keeps it.
    const QImage image = render(size);
    return image.isNull() ? std::nullopt : std::optional(image);
}

QImage MpvRenderer::render(QSize size)
{
    QImage image(size.boundedTo(MAX_SIZE), QImage::Format_RGB32);
    std::array dimensions{image.width(), image.height()};
    auto stride = static_cast<std::size_t>(image.bytesPerLine());
    char format[] = "bgr0";
    int skips = image.isNull();
    mpv_render_param parameters[] = {
        {MPV_RENDER_PARAM_SW_SIZE, dimensions.data()}, {MPV_RENDER_PARAM_SW_FORMAT, format},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},         {MPV_RENDER_PARAM_SW_POINTER, image.bits()},
        {MPV_RENDER_PARAM_SKIP_RENDERING, &skips},     {},
    };
    if (mpvLibrary()->renderContextRender(m_context, parameters) < 0)
        return {};
    makeOpaque(image);
    return image;
}

} // namespace tamo
