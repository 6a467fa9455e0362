#include "views/window/WindowBackground.h"

#include "backend/MediaLibrary.h"
#include "core/Assign.h"
#include "model/StructureChangeEvent.h"
#include "model/TamoModel.h"
#include "platform/downloads/DownloadManager.h"
#include "playback/BreadCrumbEvent.h"
#include "playback/PlaybackPM.h"

namespace tamo {

WindowBackground::WindowBackground(EventBus& bus, const PlaybackPM& playback,
                                   const DownloadManager& downloads, MediaLibrary& library)
    : m_playback(playback)
    , m_downloads(downloads)
    , m_library(library)
{
    // The first step is chosen on the same notice, and may be shown at once.
    m_subscriptions += bus.subscribe(StructureChangeEvent::STRUCTURE_PARSED, this,
                                     &WindowBackground::chooseProjectBackground, EventBus::Priority::High);
    m_subscriptions +=
        bus.subscribe(BreadCrumbEvent::SLIDE_OUT_COMPLETE, this, &WindowBackground::showStepBackground);
}

void WindowBackground::chooseProjectBackground()
{
    m_projectBackground = {};
    const TamoModel& model = m_playback.tamoModel();
    if (const auto* firstStep = model.getElementById<StepVO>(model.getFirstStepId()))
        m_projectBackground = BackgroundTips::ofProject(*firstStep, m_windowSize);
    if (m_projectBackground.isForFormat)
        m_projectImageRatio = BackgroundTips::windowRatio(m_windowSize);
}

/// A window that has turned or changed its shape since takes the guide's picture for its new format. One
/// that found no picture for its format when the guide was read never takes one.
void WindowBackground::chooseProjectImageForNewFormat()
{
    const double ratio = BackgroundTips::windowRatio(m_windowSize);
    const TamoModel& model = m_playback.tamoModel();
    const auto* firstStep = model.getElementById<StepVO>(model.getFirstStepId());
    if (m_projectImageRatio == 0 || ratio == m_projectImageRatio || !firstStep)
        return;

    // Where the guide has no picture for the new format, the picture before stays.
    const BackgroundTips::Background chosen = BackgroundTips::ofProject(*firstStep, m_windowSize);
    if (chosen.isForFormat) {
        m_projectBackground.imageFile = chosen.imageFile;
        m_projectImageRatio = ratio;
    }
}

void WindowBackground::showStepBackground()
{
    // A step that came while the stage was being switched has been cleared before its own turn.
    const StepVO* step = m_playback.breadCrumbStep() ? m_playback.breadCrumbStep() : m_playback.lastStep();
    if (!step)
        return;

    if (const auto own = BackgroundTips::ofStep(*step, m_windowSize)) {
        setColor(own->color.value_or(m_color.alpha() > 0 ? m_color : QColor(DEFAULT_COLOR)));
        loadImage(own->imageFile);
        return;
    }
    chooseProjectImageForNewFormat();
    setColor(m_projectBackground.color.value_or(DEFAULT_COLOR));
    loadImage(m_projectBackground.imageFile);
}

void WindowBackground::setColor(const QColor& color)
{
    if (assign(m_color, color))
        emit colorChanged();
}

void WindowBackground::loadImage(const QString& file)
{
    m_loading.cancel();
    if (file.isEmpty()) {
        setImage({});
        return;
    }
    const QString path = m_downloads.getCacheURL(m_playback.tamoModel().slashedPath(file));
    m_loading = m_library.loadPicture(path, [this](const Result<QImage>& picture) {
        if (picture)
            setImage(*picture);
    });
}

void WindowBackground::setImage(const QImage& image)
{
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    emit imageChanged();
}

} // namespace tamo
