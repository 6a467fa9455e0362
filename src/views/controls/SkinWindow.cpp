#include "views/controls/SkinWindow.h"

#include "views/controls/SkinContext.h"

namespace tamo {

SkinWindow::SkinWindow(SkinContext& context)
    : m_context(context)
{
    context.serve(m_engine);
    connect(this, &QWindow::widthChanged, this, &SkinWindow::fitSkin);
    connect(this, &QWindow::heightChanged, this, &SkinWindow::fitSkin);
    connect(this, &QWindow::screenChanged, this, &SkinWindow::fitSkin);
}

SkinWindow::~SkinWindow()
{
    // The base class goes on to close the window, when there is no skin to fit any more.
    disconnect(this);
}

void SkinWindow::setSkin(QQmlComponent& component, const QVariantMap& properties, qreal scale)
{
    m_skin.reset(qobject_cast<QQuickItem*>(component.beginCreate(m_engine.rootContext())));
    if (!m_skin)
        qFatal("A skin is broken: %s", qPrintable(component.errorString()));

    // The skin has its size before its bindings run, so that it is laid out only once.
    component.setInitialProperties(m_skin.get(), properties);
    m_skin->setParentItem(contentItem());
    m_skin->setTransformOrigin(QQuickItem::TopLeft);
    m_skin->setScale(scale);
    fitSkin();
    component.completeCreate();
}

void SkinWindow::fitSkin()
{
    if (!m_skin)
        return;
    m_skin->setSize(QSizeF(size()) / m_skin->scale());
    m_context.setPixelRatio(m_skin->scale() * effectiveDevicePixelRatio());
}

} // namespace tamo
