/*
 * Holds the parts of the media stage as members and offers them to the skin as constant
 * properties. The parts are built together, live as long as the container and are connected to
 * each other in its constructor. Only the media group comes from playback.
 */
#pragma once

#include "playback/objects/MediaGroup.h"
#include "views/stage/GalleryBar.h"
#include "views/stage/Presenter.h"
#include "views/stage/SpeechBubble.h"
#include "views/stage/StepChange.h"
#include "views/stage/SwipeDetector.h"
#include "views/stage/VideoOverlay.h"

#include <QObject>
#include <QQmlEngine>

namespace tamo {

class Device;
class MediaLibrary;
class PlaybackPM;

/// The media stage: the step's media, the presenter with the speech bubble, and the gallery at the step's
/// end.
class MediaViewContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(tamo::MediaGroup* mediaGroup READ mediaGroup CONSTANT)
    Q_PROPERTY(tamo::StepChange* stepChange READ stepChange CONSTANT)
    Q_PROPERTY(tamo::Presenter* presenter READ presenter CONSTANT)
    Q_PROPERTY(tamo::SpeechBubble* speechBubble READ speechBubble CONSTANT)
    Q_PROPERTY(tamo::GalleryBar* galleryBar READ galleryBar CONSTANT)
    Q_PROPERTY(tamo::VideoOverlay* videoOverlay READ videoOverlay CONSTANT)
    Q_PROPERTY(tamo::SwipeDetector* swipeDetector READ swipeDetector CONSTANT)

public:
    MediaViewContainer(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback, MediaLibrary& library,
                       const Device& device);

    // The property is CONSTANT, so playback must give the same group throughout this object's
    // life.
    MediaGroup* mediaGroup() const;
    // This and the getters below hand out the address of a member. The container keeps ownership,
    // and the pointer is dangling once the container is gone.
    StepChange* stepChange() { return &m_stepChange; }
    Presenter* presenter() { return &m_presenter; }
    SpeechBubble* speechBubble() { return &m_speechBubble; }
    GalleryBar* galleryBar() { return &m_galleryBar; }
    VideoOverlay* videoOverlay() { return &m_videoOverlay; }
    SwipeDetector* swipeDetector() { return &m_swipeDetector; }

private:
    void onStepChanged();
    void onSwipe(SwipeEvent swipe);

    PlaybackPM& m_playback;
    // Members are built in this order, whatever the initializer list says. The speech bubble takes
    // the step change and the video overlay takes the speech bubble, so each must stay below what
    // it refers to.
    StepChange m_stepChange;
    Presenter m_presenter;
    SpeechBubble m_speechBubble;
    GalleryBar m_galleryBar;
    VideoOverlay m_videoOverlay;
    SwipeDetector m_swipeDetector;
};

} // namespace tamo
