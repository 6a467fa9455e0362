/*
 * Loads a picture and works out which part of it shows. The constructor collects the zoom effects;
 * on a change of time the first active one is blended between the whole picture and its target,
 * and the result goes to setWindow(). An active zoom with senseless numbers hides the object. The
 * placeholder labels are placed from the box alone.
 */
#include "playback/objects/PreviewImageObject.h"

#include "backend/MediaLibrary.h"
#include "model/content/MediaObjectVO.h"
#include "playback/objects/GeomUtil.h"

#include <algorithm>
#include <cmath>

namespace tamo {

namespace {

constexpr QSizeF MAX_NOTE_SIZE{210, 75};
constexpr double NOTE_MARGIN = 10;

// The labels' distances from the edges of the box, as shares of its size.
constexpr double NOTE_TOP = 1 / 1.7;
constexpr double NUMBER_TOP = 1.0 / 14;
constexpr double NUMBER_RIGHT = 1.0 / 9;

/// The height of its target plays no part: the window keeps the shape of the picture.
bool isSensible(const EffectZoomVO& zoom)
{
    return GeomUtil::isSensible(QPointF(zoom.x, zoom.y)) && GeomUtil::isSensibleLength(zoom.width);
}

/// From 0 for the whole picture to 1 for the target, at a time within the zoom's period.
double zoomRatio(const EffectZoomVO& zoom, double time)
{
    // Shows the target at once and keeps the divisions below from dividing by zero.
    if (zoom.growDuration == 0)
        return 1;
    // In a zoom from 1000 to 5000 that grows for 500, time 1250 gives 0.5. With doZoomOut, time
    // 4750 gives 0.5 again on the way back.
    const double grown = (time - zoom.startTime()) / zoom.growDuration;
    if (grown <= 1)
        return grown;
    return zoom.doZoomOut ? std::min(1.0, (zoom.endTime() - time) / zoom.growDuration) : 1;
}

} // namespace

PreviewImageObject::PreviewImageObject(const MediaObjectVO& media, MediaLibrary& library)
    : PreviewMediaObject(media)
    , m_noteLabel(media.isEmpty ? media.note : QString())
    , m_numberLabel(media.isEmpty ? media.visualId : QString())
{
    for (const EffectVO* effect : media.effects) {
        if (const auto* zoom = dynamic_cast<const EffectZoomVO*>(effect))
            m_zooms.push_back(zoom);
    }
    m_loading = library.loadPicture(media, [this](const Result<QImage>& picture) {
        if (picture) {
            m_picture = *picture;
            emit pictureChanged();
        }
    });
}

QRectF PreviewImageObject::noteBox() const
{
    const double top = box().height() * NOTE_TOP;
    const QSizeF room = box().size() - QSizeF(2 * NOTE_MARGIN, top + NOTE_MARGIN);
    // A box of 400 by 340 has its top at 200 and room for 380 by 130, so the note gets its full
    // 210 by 75 at x = 95. In a tiny box the room turns negative, and the size stops at 0.
    const QSizeF size = room.boundedTo(MAX_NOTE_SIZE).expandedTo({0, 0});
    return {{(box().width() - size.width()) / 2, top}, size};
}

QPointF PreviewImageObject::numberTopRight() const
{
    return {box().width() * (1 - NUMBER_RIGHT), box().height() * NUMBER_TOP};
}

bool PreviewImageObject::canBeDrawn() const
{
    const EffectZoomVO* const zoom = zoomInForce();
    return PreviewMediaObject::canBeDrawn() && (!zoom || isSensible(*zoom));
}

void PreviewImageObject::changeCurrentTime()
{
    PreviewMediaObject::changeCurrentTime();
    // Visibility has been settled for this time by showElement(). A visible object has a sensible
    // zoom and a media size that is not empty, so windowOf() can divide by the media width.
    const EffectZoomVO* const zoom = isVisible() ? zoomInForce() : nullptr;
    setWindow(zoom ? windowOf(*zoom) : wholeMedia());
}

const EffectZoomVO* PreviewImageObject::zoomInForce() const
{
    const auto found = std::ranges::find_if(
        m_zooms, [this](const EffectZoomVO* zoom) { return zoom->isActiveAt(currentTime()); });
    return found == m_zooms.end() ? nullptr : *found;
}

QRectF PreviewImageObject::windowOf(const EffectZoomVO& zoom) const
{
    const double ratio = zoomRatio(zoom, currentTime());
    // For a target 400 wide at x = 100 in a picture of 800 by 600, ratio 0.5 gives a window of 600
    // by 450 at x = 50.
    const double width = std::lerp(mediaSize().width(), zoom.width, ratio);
    return {zoom.x * ratio, zoom.y * ratio, width, width * mediaSize().height() / mediaSize().width()};
}

} // namespace tamo
