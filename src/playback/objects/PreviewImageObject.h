#pragma once

#include "core/Subscription.h"
#include "playback/objects/PreviewMediaObject.h"

#include <QImage>
#include <QString>

#include <vector>

namespace tamo {

class MediaLibrary;
struct EffectZoomVO;

/// A picture with its zoom effects. It also stands for a media item of any type that is still a placeholder.
class PreviewImageObject final : public tamo::PreviewMediaObject {
    Q_OBJECT
    /// Null until it is decoded, and for good if it cannot be had. It is drawn at `mediaSize`.
    Q_PROPERTY(QImage picture READ picture NOTIFY pictureChanged)

    /// Only a placeholder has these two labels. They lie in the box and take no part in a zoom.
    Q_PROPERTY(QString noteLabel READ noteLabel CONSTANT)
    Q_PROPERTY(QRectF noteBox READ noteBox NOTIFY boxChanged)
    Q_PROPERTY(QString numberLabel READ numberLabel CONSTANT)
    Q_PROPERTY(QPointF numberTopRight READ numberTopRight NOTIFY boxChanged)

public:
    PreviewImageObject(const MediaObjectVO& media, MediaLibrary& library);

    const QImage& picture() const { return m_picture; }

    const QString& noteLabel() const { return m_noteLabel; }
    QRectF noteBox() const;
    const QString& numberLabel() const { return m_numberLabel; }
    QPointF numberTopRight() const;

signals:
    void pictureChanged();

private:
    bool canBeDrawn() const override;
    void changeCurrentTime() override;

    /// The first that is in its period, or null.
    const EffectZoomVO* zoomInForce() const;
    QRectF windowOf(const EffectZoomVO& zoom) const;

    std::vector<const EffectZoomVO*> m_zooms;
    QImage m_picture;
    QString m_noteLabel;
    QString m_numberLabel;
    Subscription m_loading;
};

} // namespace tamo
