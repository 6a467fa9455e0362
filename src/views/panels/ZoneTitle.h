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
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(bool isChecked READ isChecked CONSTANT)

public:
    ZoneTitle(ContentZoneVO& contentZone, const TamoModel& model, EventBus& bus, MediaLibrary& library);

    QString text() const { return m_text; }
    QImage image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }
    /// The user had been there when the tile was built. A quiz does not tell.
    bool isChecked() const { return m_isChecked; }

    Q_INVOKABLE void click();

signals:
    void imageChanged();

private:
    ContentZoneVO& m_contentZone;
    EventBus& m_bus;
    const QString m_text;
    const bool m_isChecked;
    QImage m_image;
    Subscription m_loading;
};

} // namespace tamo
