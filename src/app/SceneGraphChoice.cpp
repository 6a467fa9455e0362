#include "app/SceneGraphChoice.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <memory>

namespace tamo {

namespace {

Q_LOGGING_CATEGORY(lcGraphics, "tamo.graphics", QtInfoMsg)

/// The name of what draws OpenGL here; empty without OpenGL.
QByteArray openGlRenderer()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QByteArray renderer(name ? name : "");
    context.doneCurrent();
    return renderer;
}

/// Whether the window's X server leaves OpenGL to the processor: Mesa reaches a graphics card on X only
/// through DRI3 or DRI2, and NVIDIA's driver through its own NV-GLX, all of which a virtual framebuffer or a
/// remote display lacks. Asking the server is a round trip, where making a context to ask would load the
/// whole OpenGL driver, which costs a good part of the player's start and memory.
bool isXServerWithoutDirectRendering()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t* connection = x11->connection();
    constexpr std::array<std::string_view, 3> DIRECT_RENDERING{"DRI3", "DRI2", "NV-GLX"};
    std::array<xcb_query_extension_cookie_t, DIRECT_RENDERING.size()> questions{};
    std::ranges::transform(DIRECT_RENDERING, questions.begin(), [connection](std::string_view name) {
        return xcb_query_extension(connection, static_cast<uint16_t>(name.size()), name.data());
    });
    bool hasDirectRendering = false;
    for (const xcb_query_extension_cookie_t question : questions) {
        const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> answer(
            xcb_query_extension_reply(connection, question, nullptr), &std::free);
        hasDirectRendering |= answer && answer->present;
    }
    return !hasDirectRendering;
}

} // namespace

bool isSoftwareRasteriser(QByteArrayView renderer)
{
    constexpr std::array<QByteArrayView, 3> RASTERISERS{"llvmpipe", "softpipe", "Software Rasterizer"};
    return std::ranges::any_of(
        RASTERISERS, [renderer](QByteArrayView rasteriser) { return renderer.contains(rasteriser); });
}

void chooseSceneGraphBackend()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND")
        || QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    if (isXServerWithoutDirectRendering()) {
        qCInfo(lcGraphics)
            << "Drawing without OpenGL, which this X server, lacking direct rendering, would leave"
               " to the processor";
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return;
    }
    const QByteArray renderer = openGlRenderer();
    if (!isSoftwareRasteriser(renderer))
        return;
    qCInfo(lcGraphics) << "Drawing without OpenGL, which" << renderer << "would draw on the processor";
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace tamo
