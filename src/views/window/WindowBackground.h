#pragma once

#include "core/EventBus.h"
#include "views/window/BackgroundTips.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QQmlEngine>

namespace tamo {

class DownloadManager;
class MediaLibrary;
class PlaybackPM;

/// The colour and the picture behind everything else. They change when the old step has slid out.
class WindowBackground : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window holds it")
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(QSizeF windowSize MEMBER m_windowSize NOTIFY windowSizeChanged)

public:
    static constexpr QRgb DEFAULT_COLOR = 0x5A9DBD;

    WindowBackground(EventBus& bus, const PlaybackPM& playback, const DownloadManager& downloads,
                     MediaLibrary& library);

    /// Transparent until the first step is shown.
    QColor color() const { return m_color; }
    QImage image() const { return m_image; }

signals:
    void colorChanged();
    void imageChanged();
    void windowSizeChanged();

private:
    void chooseProjectBackground();
    void chooseProjectImageForNewFormat();
    void showStepBackground();
    void setColor(const QColor& color);
    void loadImage(const QString& file);
    void setImage(const QImage& image);

    const PlaybackPM& m_playback;
    const DownloadManager& m_downloads;
    MediaLibrary& m_library;
    QSizeF m_windowSize;
    BackgroundTips::Background m_projectBackground;
    /// The window's ratio when the project's picture was chosen for its format, or 0 where it was not. A new
    /// guide leaves it as it is.
    double m_projectImageRatio = 0;
    QColor m_color = Qt::transparent;
    QImage m_image;
    Subscription m_loading;
    Subscriptions m_subscriptions;
};

} // namespace tamo
