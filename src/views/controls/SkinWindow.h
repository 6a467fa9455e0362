#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace tamo {

class SkinContext;

/// A window filled by one skin.
class SkinWindow : public QQuickWindow {
public:
    explicit SkinWindow(SkinContext& context);
    ~SkinWindow() override;

    QQmlEngine& engine() { return m_engine; }

    /// Replaces the skin. It is drawn at `scale` times its size and has that much less room.
    void setSkin(QQmlComponent& component, const QVariantMap& properties, qreal scale = 1);

private:
    void fitSkin();

    SkinContext& m_context;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_skin;
};

} // namespace tamo
