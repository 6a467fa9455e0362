#pragma once

#include "core/Subscription.h"

#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QRectF>

namespace tamo {

class MediaLibrary;
class PlaybackPM;

/// The figure who comments on the step: the step's own, or else the guide's, or else the built-in one.
class Presenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stage makes it")
    Q_PROPERTY(QString expertName READ expertName NOTIFY expertNameChanged)
    Q_PROPERTY(QImage picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(bool builtIn READ isBuiltIn NOTIFY pictureChanged)
    /// The skin sets it: the stage's width, and its height above the speech bubble.
    Q_PROPERTY(QSizeF room MEMBER m_room NOTIFY largeBoxChanged)
    Q_PROPERTY(QRectF largeBox READ largeBox NOTIFY largeBoxChanged)

public:
    static constexpr QSizeF BUILT_IN_SIZE{280, 280};
    static constexpr qreal MIN_LARGE_SIDE = 48;
    static constexpr qreal LARGE_EXPERT_BOTTOM_PADDING = 8;
    static constexpr qreal LARGE_EXPERT_LABEL_OFFSET = 6;
    static constexpr qreal LARGE_EXPERT_SHIFT = 16;

    Presenter(const PlaybackPM& playback, MediaLibrary& library);

    /// Takes the presenter of the step that is coming onto the stage.
    void choose();

    const QString& expertName() const { return m_expertName; }
    /// Null while it loads, and for the built-in figure.
    QImage picture() const { return m_picture; }
    /// The guide names no picture, or one that cannot be had.
    bool isBuiltIn() const { return m_isBuiltIn; }
    /// Where the large picture stands, never enlarged to fill the room. Empty where the room is too low.
    QRectF largeBox() const;

signals:
    void expertNameChanged();
    void pictureChanged();
    void largeBoxChanged();

private:
    void take(const QString& name, const QString& path);

    const PlaybackPM& m_playback;
    MediaLibrary& m_library;
    QString m_expertName;
    QString m_path;
    QImage m_picture;
    bool m_isBuiltIn = true;
    QSizeF m_room;
    Subscription m_loading;
};

} // namespace tamo
