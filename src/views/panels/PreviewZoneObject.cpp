/*
 * Opens, closes and enables a zone's tiles as playback moves. The two response events on the bus
 * go straight to the panel, while the end of playback opens it only for a step with an auto launch
 * media group.
 */
#include "views/panels/PreviewZoneObject.h"

#include "model/TamoModel.h"
#include "playback/PlaybackPM.h"
#include "playback/ResponsePMEvent.h"

namespace tamo {

PreviewZoneObject::PreviewZoneObject(const CommonZoneVO& zone, const PlaybackPM& playback, EventBus& bus,
                                     Scheduler& scheduler, MediaLibrary& library)
    : PreviewPanelObject(zone, Kind::Zone)
    , m_playback(playback)
    , m_panel(new ZoneContainer(zone, playback.tamoModel(), bus, scheduler, library, this))
{
    m_subscriptions +=
        bus.subscribe(ResponsePMEvent::GOON_SHOW_RESPONSES, m_panel, &ZoneContainer::showResponses);
    m_subscriptions +=
        bus.subscribe(ResponsePMEvent::GOON_HIDE_RESPONSES, m_panel, &ZoneContainer::hideResponses);
}

void PreviewZoneObject::playbackEnded()
{
    if (m_playback.currentStepHasAutoLaunchMediaGroup())
        m_panel->showResponses();
}

/// A second click on a tile that is fading out would complete the next step before it has been seen.
void PreviewZoneObject::hiding()
{
    m_panel->setChildEnabled(false);
}

void PreviewZoneObject::changeCurrentTime()
{
    // The tiles take clicks only at exactly the full time of such a step. Any other time disables
    // them but leaves their labels as they were.
    m_panel->setChildEnabled(currentTime() == m_playback.fullTime()
                             && m_playback.currentStepHasAutoLaunchMediaGroup());
}

void PreviewZoneObject::changeStageSize()
{
    m_panel->setPaneSize(stageSize().toSize());
}

void PreviewZoneObject::removedFromStage()
{
    // Unsubscribing comes first, so that no later event opens the tiles once they are closed.
    m_subscriptions.clear();
    m_panel->hideResponses();
}

} // namespace tamo
