#include "app/SceneGraphChoice.h"

#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include <algorithm>
#include <array>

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
    const QByteArray renderer = openGlRenderer();
    if (!isSoftwareRasteriser(renderer))
        return;
    qCInfo(lcGraphics) << "Drawing without OpenGL, which" << renderer << "would draw on the processor";
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace tamo
