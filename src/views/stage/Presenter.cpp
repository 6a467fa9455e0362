/*
 * Decides who comments on the step and how large the figure may stand. choose() finds a name and a
 * picture path and hands both to take(), which announces the name at once and the picture twice:
 * cleared first, then again when the load reports back. Each picture change also announces a new
 * box, because largeBox() goes by the picture's size.
 */
#include "views/stage/Presenter.h"

#include "backend/MediaLibrary.h"
#include "core/Assign.h"
#include "model/TamoModel.h"
#include "model/content/MediaObjectVO.h"
#include "playback/PlaybackPM.h"

#include <algorithm>

namespace tamo {

Presenter::Presenter(const PlaybackPM& playback, MediaLibrary& library)
    : m_playback(playback)
    , m_library(library)
{
    connect(this, &Presenter::pictureChanged, this, &Presenter::largeBoxChanged);
}

void Presenter::choose()
{
    const TamoModel& model = m_playback.tamoModel();
    const StepVO* step = m_playback.lastNonSystemStep();
    if (const MediaObjectVO* own = step ? step->expertMediaObject() : nullptr)
        take(own->note, model.slashedPath(own->file));
    else
        take(model.document().vhost.name, model.document().vhost.icon);
}

void Presenter::take(const QString& name, const QString& path)
{
    if (assign(m_expertName, name))
        emit expertNameChanged();
    if (!assign(m_path, path))
        return;

    // The former load is cancelled before the picture is cleared, so that a late result cannot
    // replace the new presenter.
    m_loading.cancel();
    m_picture = {};
    m_isBuiltIn = path.isEmpty();
    if (!m_isBuiltIn) {
        m_loading = m_library.loadPicture(path, [this](const Result<QImage>& picture) {
            m_isBuiltIn = !picture;
            if (picture)
                m_picture = *picture;
            emit pictureChanged();
        });
    }
    emit pictureChanged();
}

QRectF Presenter::largeBox() const
{
    const QSizeF room = m_room - QSizeF(0, LARGE_EXPERT_BOTTOM_PADDING + LARGE_EXPERT_LABEL_OFFSET);
    if (room.height() <= MIN_LARGE_SIDE)
        return {};

    // With 300 by 200 left, a picture of 600 by 300 shrinks to 300 by 150.
    QSizeF size = m_isBuiltIn ? BUILT_IN_SIZE : m_picture.size();
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room, Qt::KeepAspectRatio);
    // A picture still loading measures 0 by 0 and gets 48 by 48.
    size = size.expandedTo({MIN_LARGE_SIDE, MIN_LARGE_SIDE});
    const QSizeF margins = (room - size) / 2;
    return {{margins.width() - LARGE_EXPERT_SHIFT, margins.height()}, size};
}

} // namespace tamo
