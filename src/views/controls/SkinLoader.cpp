/*
 * Creates an item from a QML address, hands it the host and keeps it as large as the loader.
 * Changes of host or source and the loader's own completion all lead to reload(), which drops the
 * old item and calls load() only once the loader is complete and has both a host and a source.
 */
#include "views/controls/SkinLoader.h"

#include "core/Assign.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>

namespace tamo {

void SkinLoader::setHost(QObject* host)
{
    if (!assign(m_host, host))
        return;
    reload();
    emit hostChanged();
}

void SkinLoader::setSource(const QUrl& source)
{
    if (!assign(m_source, source))
        return;
    reload();
    emit sourceChanged();
}

void SkinLoader::componentComplete()
{
    QQuickItem::componentComplete();
    reload();
}

void SkinLoader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_skin)
        m_skin->setSize(newGeometry.size());
}

void SkinLoader::reload()
{
    // A handler of the old skin may be what changed the host, so the skin outlives this event.
    if (QQuickItem* old = std::exchange(m_skin, nullptr)) {
        // m_skin is already null, and takeImplicitSize() would read through it if the old skin
        // still signalled a new size.
        old->disconnect(this);
        old->setParentItem(nullptr);
        old->deleteLater();
    }
    if (isComponentComplete() && m_host && !m_source.isEmpty())
        load();
}

void SkinLoader::load()
{
    QQmlEngine* engine = qmlEngine(this);
    QQmlComponent component(engine, m_source);
    auto* skin = qobject_cast<QQuickItem*>(component.beginCreate(engine->rootContext()));
    if (!skin) {
        qmlWarning(this, component.errors());
        return;
    }
    // The host is set between beginCreate() and completeCreate(), so the skin's bindings find it
    // on their first run.
    component.setInitialProperties(skin, {{QStringLiteral("host"), QVariant::fromValue(m_host.get())}});
    skin->setParent(this);
    skin->setParentItem(this);
    skin->setSize(size());
    m_skin = skin;
    component.completeCreate();

    // Deleted at once, not with deleteLater(), so that no binding runs again without its host. The
    // skin is also the connection's context, so the connection ends if the skin goes first.
    connect(m_host, &QObject::destroyed, skin, [skin] { delete skin; });
    connect(skin, &QQuickItem::implicitWidthChanged, this, &SkinLoader::takeImplicitSize);
    connect(skin, &QQuickItem::implicitHeightChanged, this, &SkinLoader::takeImplicitSize);
    takeImplicitSize();
}

void SkinLoader::takeImplicitSize()
{
    setImplicitSize(m_skin->implicitWidth(), m_skin->implicitHeight());
}

} // namespace tamo
