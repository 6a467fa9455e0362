#pragma once

#include "views/controls/Drawing.h"
#include "views/controls/ToolTip.h"

#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

namespace tamo {

class Device;
class EmbeddedImages;

/// What all skins of one player share. They see it as a singleton.
class SkinContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hebrewMode READ hebrewMode NOTIFY hebrewModeChanged)
    Q_PROPERTY(bool hasTouch READ hasTouch CONSTANT)
    Q_PROPERTY(qreal pixelRatio READ pixelRatio NOTIFY pixelRatioChanged)

public:
    SkinContext(Scheduler& scheduler, const Device& device, const EmbeddedImages& images);

    /// Makes this the context of the skins that the engine creates. It must outlive the engine.
    void serve(QQmlEngine& engine);
    static SkinContext* create(QQmlEngine* engine, QJSEngine* = nullptr);
    static SkinContext& of(const QObject& skinPart) { return *create(qmlEngine(&skinPart)); }

    bool hebrewMode() const;
    bool hasTouch() const;
    /// For the controls that wait for the next frame.
    Scheduler& scheduler() const { return m_scheduler; }

    /// The family in which to draw text for which a guide names one.
    Q_INVOKABLE QString familyFor(const QString& requested) const;

    /// How many of the screen's pixels stand for one unit of a skin.
    qreal pixelRatio() const { return m_pixelRatio; }
    void setPixelRatio(qreal pixelRatio);

    /// The embedded picture at an address, read once.
    Drawing& drawing(const QUrl& source);
    ToolTip& toolTip() { return m_toolTip; }

signals:
    void hebrewModeChanged();
    void pixelRatioChanged();

private:
    Scheduler& m_scheduler;
    const Device& m_device;
    const EmbeddedImages& m_images;
    qreal m_pixelRatio = 1;
    QHash<QUrl, std::shared_ptr<Drawing>> m_drawings;
    ToolTip m_toolTip;
};

} // namespace tamo
