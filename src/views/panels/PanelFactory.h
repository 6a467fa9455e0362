#pragma once

#include "playback/PanelMaker.h"

namespace tamo {

class EventBus;
class MediaLibrary;
class PlaybackPM;
class Scheduler;
struct SendContext;

/// Makes the panels of the media pane for playback, for as long as it lives. The panels may outlive it.
class PanelFactory final : public PanelMaker {
public:
    PanelFactory(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback, MediaLibrary& library,
                 const SendContext& sendContext);
    ~PanelFactory() override;
    Q_DISABLE_COPY_MOVE(PanelFactory)

    std::unique_ptr<PreviewPanelObject> makeFormPanel(OperatorFormVO& form) override;
    std::unique_ptr<PreviewPanelObject> makeZonePanel(CommonZoneVO& zone) override;

private:
    EventBus& m_bus;
    Scheduler& m_scheduler;
    PlaybackPM& m_playback;
    MediaLibrary& m_library;
    const SendContext& m_sendContext;
};

} // namespace tamo
