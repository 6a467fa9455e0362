/*
 * Loads the picture of one choice and, while enabled, turns a click into a bus event that carries
 * the choice.
 */
#include "views/panels/ZoneTitle.h"

#include "backend/MediaLibrary.h"
#include "core/Assign.h"
#include "model/TamoModel.h"
#include "model/structure/Zones.h"
#include "playback/ResponsePMEvent.h"

namespace tamo {

ZoneTitle::ZoneTitle(ContentZoneVO& contentZone, const TamoModel& model, EventBus& bus, MediaLibrary& library)
    : m_contentZone(contentZone)
    , m_bus(bus)
    , m_text(contentZone.label())
    , m_isChecked(contentZone.progressStatus() != ProgressStatusType::NOT_SEEN && !model.quizMode())
{
    m_loading = library.loadPicture(contentZone.icon(), [this](const Result<QImage>& picture) {
        // Cleared before the signal, because ZoneContainer::layOut reads it in answer to
        // imageChanged. After a failure the image stays null, and the grid gives the tile the
        // width of a label.
        m_isIconLoading = false;
        if (picture)
            m_image = *picture;
        emit imageChanged();
    });
}

void ZoneTitle::setEnabled(bool isEnabled)
{
    if (assign(m_isEnabled, isEnabled))
        emit enabledChanged();
}

void ZoneTitle::click()
{
    if (!m_isEnabled)
        return;
    // The event depends on whether the choice has a choose zone above it or null.
    m_bus.raise(m_contentZone.chooseZone() ? ResponsePMEvent::GOON_ITEM_CLICK
                                           : ResponsePMEvent::MORE_ITEM_CLICK,
                {.element = &m_contentZone});
}

} // namespace tamo
