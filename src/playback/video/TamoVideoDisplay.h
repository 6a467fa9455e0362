#pragma once

#include "core/EventBus.h"
#include "core/Subscription.h"
#include "platform/video/VideoPlayer.h"
#include "playback/video/TamoVideoEvent.h"
#include "playback/video/VideoControls.h"

#include <QImage>
#include <QObject>

#include <memory>
#include <optional>

namespace tamo {

struct MediaObjectVO;
struct URLStreamLoadingItem;
struct VideoContext;

/// Shows one video of the current step, and reports on the bus what its player does (TamoVideoEvent).
///
/// The player starts as soon as it has loaded. A video that may not play yet is primed that way: it starts
/// without sound and is stopped at its first report, which leaves its first picture ready. A held video is
/// one whose note makes it wait for the end of the step. Times are milliseconds from the start of the video.
class TamoVideoDisplay final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QImage frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(tamo::VideoControls* controls READ controls CONSTANT)

public:
    TamoVideoDisplay(const MediaObjectVO& mediaObject, VideoContext& context);

    /// Starts loading. Without an item the display stays empty.
    void useLoadingItem(const URLStreamLoadingItem& item);
    /// Only a display on the screen takes part in the step.
    void addToScreen();
    void removeFromScreen();

    void play();
    /// Is ignored while the video starts up or buffers.
    void pause();
    /// Is ignored close to the position, and lands earlier on a touch device.
    void seek(int time);
    /// Seeks only if the video is further from the time than seeking and starting up leave it.
    void correctDrift(int time);

    /// Pauses in every state.
    void forcePause() { m_video->pause(); }
    /// Plays even a held video, from its start if it stands at its end.
    void restartOrPlay();
    void hideControls() { m_controls.hide(); }
    /// In the screen's pixels; frames are drawn in it where it is smaller than the video's own size.
    void setShownSize(QSize shownSize) { m_video->setShownSize(shownSize); }

    /// The media object's id; 0 without an item.
    int videoId() const { return m_videoId; }
    /// It has been seen to move, or has been asked to.
    bool playing() const { return m_playing || m_waitingForPlaybackToStart; }
    /// The step is at this video, and not in one of its pause effects.
    bool isActive() const;
    bool shouldBePlaying() const;
    /// It should play by now, but has not since it reported buffering.
    bool holdsUpClock() const;
    bool hasFailed() const { return m_video->state() == VideoPlayer::State::PlaybackError; }
    bool wasVideoDelayedUntilEnd() const;
    bool willVideoPlayAtEnd() const;
    /// How far a skip may go with what has been downloaded.
    int maxSeekTime() const;

    QImage frame() const { return m_video->frame(); }
    VideoControls* controls() { return &m_controls; }

signals:
    /// Comes once, when the video can be positioned.
    void videoReady();
    /// Follows each VIDEO_PLAYING.
    void playbackStarted();
    void frameChanged();

private:
    void onStateChanged(VideoPlayer::State state);
    void onBuffering();
    void onPlaying();
    void onPaused();
    void onError();
    void onProgress(Milliseconds position);
    void onLoadProgress();
    void onPlayingComplete();
    void announceNewVideo();

    bool mayPlayNow() const;
    Milliseconds distanceTo(int time) const;
    /// A video that is started on purpose must not be stopped at its first report.
    void forgoPriming() { m_receivedFirstPlayNotification = true; }
    void standStill();
    void beginWait();
    void abandonWait();
    void raise(const Notice<TamoVideoEvent::Video>& notice);

    const MediaObjectVO& m_mediaObject;
    VideoContext& m_context;
    std::unique_ptr<VideoPlayer> m_video;
    VideoControls m_controls;
    int m_videoId = 0;
    bool m_isOnScreen = false;
    bool m_canPlay;
    bool m_playing = false;
    bool m_waitingForPlaybackToStart = false;
    bool m_pausedForBuffering = false;
    /// VIDEO_BUFFERING has gone out, and no notice that ends the wait.
    bool m_isAwaited = false;
    bool m_receivedFirstPlayNotification = false;
    std::optional<Milliseconds> m_lastPlayTime;
    Subscription m_announcement;
    Subscription m_priming;
    Subscription m_endOfStep;
};

} // namespace tamo
