#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QRect>
#include <QSize>

namespace tamo {

class Device;

/// The splash: a panel with a bar and a line of text that follow the phases of start-up.
class Preloader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(bool showing READ isShowing NOTIFY changed)
    Q_PROPERTY(QRect panel READ panel NOTIFY changed)
    Q_PROPERTY(qreal fill READ fill NOTIFY changed)
    Q_PROPERTY(QString preloaderText READ preloaderText NOTIFY changed)

public:
    static constexpr QSize PANEL_SIZE{420, 260};

    explicit Preloader(const Device& device);

    /// The display waits for the first progress at which the stage has a size.
    bool isShowing() const { return m_isShowing; }
    QRect panel() const;
    /// From 0 for an empty bar to 1.
    qreal fill() const { return m_fill; }
    QString preloaderText() const { return m_text; }

    void setStageSize(QSize size);

    void onDownloadProgress(qint64 bytesLoaded, qint64 bytesTotal);
    /// The index counts from 0.
    void onLibraryProgress(int index, int count, qreal fraction);
    void onLibraryComplete(int index, int count);
    void onInitProgress(int total);

signals:
    void changed();

private:
    void ensureDisplay();
    void show(qreal fill, const QString& text);

    const Device& m_device;
    QSize m_stageSize{0, 0};
    bool m_isShowing = false;
    bool m_isLoadingLibraries = false;
    int m_initCount = 0;
    qreal m_fill = 0;
    QString m_text;
};

} // namespace tamo
