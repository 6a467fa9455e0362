#pragma once

#include "playback/objects/PreviewAnnotationObject.h"
#include "playback/objects/StageObject.h"

#include <QRectF>
#include <QVariant>

#include <memory>
#include <vector>

namespace tamo {

struct MediaObjectVO;

/// A picture or a video with its annotations, centred in the media group and never enlarged to fill it.
///
/// Its skin takes the place of `box` and clips to it. Inside lies one layer of `mediaSize` with the media and
/// the annotations, scaled by `scale` and moved so that `window` fills the box.
class PreviewMediaObject : public tamo::StageObject {
    Q_OBJECT
    Q_PROPERTY(bool isVideo READ isVideo CONSTANT)
    Q_PROPERTY(QRectF box READ box NOTIFY boxChanged)
    Q_PROPERTY(QSizeF mediaSize READ mediaSize CONSTANT)
    Q_PROPERTY(QRectF window READ window NOTIFY windowChanged)
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(QVariant annotations READ annotationsForSkin CONSTANT)

public:
    explicit PreviewMediaObject(const MediaObjectVO& media);

    const MediaObjectVO& mediaObject() const { return m_media; }

    virtual bool isVideo() const { return false; }
    /// How far into a video the data at hand allow a seek, in milliseconds.
    virtual int maxSeekTime() const { return 0; }
    /// A video has been asked to start and has not begun to play.
    virtual bool isAwaitingStartup() const { return false; }

    /// In the media group.
    QRectF box() const { return m_box; }
    /// In the media's own pixels; empty where the guide's numbers make no sense.
    QSizeF mediaSize() const { return m_mediaSize; }
    /// The part of the media that shows, in its own pixels.
    QRectF window() const { return m_window; }
    double scale() const { return m_scale; }
    /// Later ones lie over earlier ones.
    const std::vector<std::unique_ptr<PreviewAnnotationObject>>& annotations() const { return m_annotations; }

signals:
    void boxChanged();
    void windowChanged();
    void scaleChanged();

protected:
    QRectF wholeMedia() const { return {QPointF(), m_mediaSize}; }
    void setWindow(const QRectF& window);

    bool canBeDrawn() const override { return !m_mediaSize.isEmpty(); }
    void changeCurrentTime() override;
    void changeStageSize() override;

private:
    QVariant annotationsForSkin() const;
    double scaleRatio() const;
    void updateScale();

    const MediaObjectVO& m_media;
    QSizeF m_mediaSize;
    QRectF m_box;
    QRectF m_window = wholeMedia();
    double m_scale = 0;
    std::vector<std::unique_ptr<PreviewAnnotationObject>> m_annotations;
};

} // namespace tamo
