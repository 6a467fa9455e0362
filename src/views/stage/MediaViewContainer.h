#pragma once

#include "playback/objects/MediaGroup.h"
#include "views/stage/StepChange.h"

#include <QObject>
#include <QQmlEngine>

namespace tamo {

class Device;
class MediaLibrary;
class PlaybackPM;

/// The media stage: the step's media, the presenter with his speech bubble, and the gallery at the step's
/// end.
class MediaViewContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(tamo::MediaGroup* mediaGroup READ mediaGroup CONSTANT)
    Q_PROPERTY(tamo::StepChange* stepChange READ stepChange CONSTANT)

public:
    MediaViewContainer(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback, MediaLibrary& library,
                       const Device& device);

    MediaGroup* mediaGroup() const;
    StepChange* stepChange() { return &m_stepChange; }

private:
    void onStepChanged();

    PlaybackPM& m_playback;
    StepChange m_stepChange;
};

} // namespace tamo
