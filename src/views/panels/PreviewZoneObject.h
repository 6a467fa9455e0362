#pragma once

#include "core/Subscription.h"
#include "playback/objects/PreviewPanelObject.h"
#include "views/panels/ZoneContainer.h"

#include <QQmlEngine>

namespace tamo {

class PlaybackPM;

/// Carries the tiles of a choose or help zone over the media, and decides when they are open. Those of a
/// choose zone open by themselves at the end of the step; both kinds follow their response on the wheel.
class PreviewZoneObject : public tamo::PreviewPanelObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel factory makes it")
    Q_PROPERTY(tamo::ZoneContainer* panel READ panel CONSTANT)

public:
    PreviewZoneObject(const CommonZoneVO& zone, const PlaybackPM& playback, EventBus& bus,
                      Scheduler& scheduler, MediaLibrary& library);

    ZoneContainer* panel() const { return m_panel; }

    void playbackEnded() override;
    void hiding() override;

private:
    void changeCurrentTime() override;
    void changeStageSize() override;
    void removedFromStage() override;

    const PlaybackPM& m_playback;
    /// A child, so that it is still there when this object's end takes the skin away.
    ZoneContainer* m_panel;
    Subscriptions m_subscriptions;
};

} // namespace tamo
