#pragma once

#include "core/EventBus.h"
#include "playback/video/TamoVideoEvent.h"

#include <QList>
#include <QObject>

namespace tamo {

class PlaybackPM;

/// The stage's buffering rule: pauses the step clock while a video that is due has to wait for its data, and
/// starts it again when none is left to wait for. The stage owns one, and shows the waiting.
///
/// The clock never waits for a video that is not due, or that has ended, failed or has no source. After a
/// failure it stays paused like under any other dialog, and the step plays on without that video.
class BufferingGuard final : public QObject {
    Q_OBJECT

public:
    BufferingGuard(EventBus& bus, PlaybackPM& playbackModel);

signals:
    /// A video that is due waits for data, whether or not the clock waits with it. It may come repeatedly.
    void waitBegan();
    /// The last such video plays, or will not play.
    void waitEnded();

private:
    void onVideoBuffering(const TamoVideoEvent::Video& video);
    void onWaitOver(const TamoVideoEvent::Video& video);
    void onChangeCurrentTime();
    void forgetAll();

    bool isClockHeldUp() const;
    void applyRule();
    void resume();

    EventBus& m_bus;
    PlaybackPM& m_playbackModel;
    QList<const TamoVideoDisplay*> m_bufferingVideos;
    bool m_hasPausedClock = false;
    Subscriptions m_subscriptions;
};

} // namespace tamo
