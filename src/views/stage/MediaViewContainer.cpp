#include "views/stage/MediaViewContainer.h"

#include "playback/PlaybackPM.h"

namespace tamo {

MediaViewContainer::MediaViewContainer(EventBus& bus, Scheduler&, PlaybackPM& playback, MediaLibrary&,
                                       const Device&)
    : m_playback(playback)
    , m_stepChange(bus, playback)
{
    connect(&playback, &PlaybackPM::lastStepChanged, this, &MediaViewContainer::onStepChanged);
}

MediaGroup* MediaViewContainer::mediaGroup() const
{
    return &m_playback.mediaGroup();
}

void MediaViewContainer::onStepChanged()
{
    if (PreviewPanelObject* panel = mediaGroup()->panel())
        panel->hiding();
}

} // namespace tamo
