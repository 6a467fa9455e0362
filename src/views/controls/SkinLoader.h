#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

namespace tamo {

/// Shows the skin at `source` for a host whose kind is known only at run time, or that comes and goes.
/// The skin fills the loader and gives it its implicit size. It is gone before its host is.
class SkinLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)

public:
    using QQuickItem::QQuickItem;

    QObject* host() const { return m_host; }
    void setHost(QObject* host);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);

signals:
    void hostChanged();
    void sourceChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void reload();
    void load();
    void takeImplicitSize();

    QPointer<QObject> m_host;
    QUrl m_source;
    QPointer<QQuickItem> m_skin;
};

} // namespace tamo
