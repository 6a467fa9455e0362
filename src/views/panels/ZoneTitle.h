#pragma once

#include "core/Subscription.h"

#include <QImage>
#include <QObject>
#include <QQmlEngine>

namespace tamo {

class ContentZoneVO;
class EventBus;
class MediaLibrary;
class TamoModel;

/// One tile: a choice of a choose zone or a topic of a help zone.
class ZoneTitle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel makes its tiles")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool isChecked READ isChecked CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)

public:
    ZoneTitle(ContentZoneVO& contentZone, const TamoModel& model, EventBus& bus, MediaLibrary& library);

    QString text() const { return m_text; }
    QImage image() const { return m_image; }
    /// Its picture has neither come nor failed yet.
    bool isIconLoading() const { return m_isIconLoading; }
    /// The user had been there when the tile was built. A quiz does not tell.
    bool isChecked() const { return m_isChecked; }

    /// A disabled tile takes no clicks. It is built disabled.
    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool isEnabled);

    Q_INVOKABLE void click();

signals:
    /// Also when the picture could not be had, which leaves the image empty.
    void imageChanged();
    void enabledChanged();

private:
    ContentZoneVO& m_contentZone;
    EventBus& m_bus;
    const QString m_text;
    const bool m_isChecked;
    QImage m_image;
    bool m_isIconLoading = true;
    bool m_isEnabled = false;
    Subscription m_loading;
};

} // namespace tamo
