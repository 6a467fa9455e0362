/*
 * Fits a media item into the stage and passes the time on to its annotations. The stage size
 * decides the box, the window picks the part of the media that shows, and the scale follows from
 * the widths of both, so a change of either one updates it.
 */
#include "playback/objects/PreviewMediaObject.h"

#include "core/Assign.h"
#include "model/content/MediaObjectVO.h"
#include "playback/objects/GeomUtil.h"

#include <algorithm>

namespace tamo {

namespace {

QSizeF sizeOf(const MediaObjectVO& media)
{
    const QSizeF size(media.width, media.height);
    // The empty size makes canBeDrawn() false and stops changeStageSize() before any layout.
    return GeomUtil::isSensible(size) ? size : QSizeF(0, 0);
}

} // namespace

PreviewMediaObject::PreviewMediaObject(const MediaObjectVO& media)
    : StageObject(media)
    , m_media(media)
    , m_mediaSize(sizeOf(media))
{
    for (const AnnotationVO* annotation : media.annotations)
        m_annotations.push_back(std::make_unique<PreviewAnnotationObject>(*annotation, m_mediaSize));
}

void PreviewMediaObject::setWindow(const QRectF& window)
{
    if (!assign(m_window, window))
        return;
    updateScale();
    emit windowChanged();
}

void PreviewMediaObject::changeCurrentTime()
{
    for (const auto& annotation : m_annotations)
        annotation->setCurrentTime(currentTime());
}

void PreviewMediaObject::changeStageSize()
{
    // scaleRatio() divides by both sides of the media size.
    if (m_mediaSize.isEmpty())
        return;
    // Media of 1600 by 900 on a stage of 800 by 600 has ratio 0.5, so it becomes 800 by 450 with
    // margins of 0 and 75.
    const QSizeF size = m_mediaSize * scaleRatio();
    const QSizeF margins = (stageSize() - size) / 2;
    if (!assign(m_box, QRectF({margins.width(), margins.height()}, size)))
        return;
    // Comes before the signal, so that a listener to boxChanged() reads a scale that fits the new
    // box.
    updateScale();
    emit boxChanged();
}

QVariant PreviewMediaObject::annotationsForSkin() const
{
    QObjectList objects;
    for (const auto& annotation : m_annotations)
        objects.append(annotation.get());
    return QVariant::fromValue(objects);
}

double PreviewMediaObject::scaleRatio() const
{
    return std::min(
        {1.0, stageSize().width() / m_mediaSize.width(), stageSize().height() / m_mediaSize.height()});
}

void PreviewMediaObject::updateScale()
{
    if (assign(m_scale, m_box.width() / m_window.width()))
        emit scaleChanged();
}

} // namespace tamo
