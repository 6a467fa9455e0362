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
    m_subscriptions += bus.subscribe(
        StructureChangeEvent::STRUCTURE_PARSED,
        [this] {
            m_projectBackground = {};
            chooseProjectBackground();
        },
        EventBus::Priority::High);
    m_subscriptions +=
        bus.subscribe(BreadCrumbEvent::SLIDE_OUT_COMPLETE, this, &WindowBackground::showStepBackground);
}

void WindowBackground::chooseProjectBackground()
{
    const TamoModel& model = m_playback.tamoModel();
    const auto* firstStep = model.getElementById<StepVO>(model.getFirstStepId());
    if (!firstStep)
        return;

    // Where the window has taken a format that the guide has no picture for, the picture before stays.
    BackgroundTips::Background chosen = BackgroundTips::ofProject(*firstStep, m_windowSize);
    if (chosen.imageFile.isEmpty())
        chosen.imageFile = m_projectBackground.imageFile;
    m_projectBackground = chosen;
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
    chooseProjectBackground();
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
