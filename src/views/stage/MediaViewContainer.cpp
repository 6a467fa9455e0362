/*
 * Wires the parts of the media stage together. A step change clears the gallery and has the
 * presenter choose before the media switch, and the speech bubble's end of step fills the gallery
 * again. Swipes then move through its buttons.
 */
#include "views/stage/MediaViewContainer.h"

#include "playback/PlaybackPM.h"

namespace tamo {

MediaViewContainer::MediaViewContainer(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback,
                                       MediaLibrary& library, const Device& device)
    : m_playback(playback)
    , m_stepChange(bus, playback)
    , m_presenter(playback, library)
    , m_speechBubble(bus, scheduler, playback, m_stepChange)
    , m_galleryBar(playback)
    , m_videoOverlay(bus, scheduler, playback, m_speechBubble, device)
    , m_swipeDetector(scheduler, device)
{
    connect(&m_stepChange, &StepChange::began, &m_galleryBar, &GalleryBar::clear);
    connect(&m_stepChange, &StepChange::aboutToSwitchMedia, &m_presenter, &Presenter::choose);
    connect(&m_stepChange, &StepChange::switchedMedia, &m_galleryBar, &GalleryBar::clear);
    // The current instruction is read when the signal arrives, not when the connection is made.
    connect(&m_speechBubble, &SpeechBubble::atEndOfStep, this,
            [this] { m_galleryBar.fill(m_speechBubble.currentInstruction()); });
    connect(&m_swipeDetector, &SwipeDetector::swiped, this, &MediaViewContainer::onSwipe);
    // The gallery bar connected to this signal in its own constructor, so with direct connections
    // it is cleared before onStepChanged runs.
    connect(&playback, &PlaybackPM::lastStepChanged, this, &MediaViewContainer::onStepChanged);
}

MediaGroup* MediaViewContainer::mediaGroup() const
{
    return &m_playback.mediaGroup();
}

// It changes the panel on the stage, so it is not const.
// NOLINTNEXTLINE(readability-make-member-function-const)
void MediaViewContainer::onStepChanged()
{
    // The stage may hold no panel. A zone panel answers by disabling its tiles.
    if (PreviewPanelObject* panel = mediaGroup()->panel())
        panel->hiding();
}

void MediaViewContainer::onSwipe(SwipeEvent swipe)
{
    if (swipe == SwipeEvent::LEFT)
        m_galleryBar.switchToPrevious();
    else if (swipe == SwipeEvent::RIGHT)
        m_galleryBar.switchToNext();
}

} // namespace tamo
