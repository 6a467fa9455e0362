#pragma once

#include "core/EventBus.h"
#include "core/Timer.h"
#include "playback/PreviewEvent.h"
#include "playback/video/BufferingGuard.h"

#include <QObject>
#include <QQmlEngine>

#include <vector>

namespace tamo {

class Device;
class SpeechBubble;

/// What the stage shows over its video: the buffering mark while playback waits for data, and the big play
/// button when the video stands still at the end of the step. Both hold back a while, so that neither
/// flashes.
class VideoOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stage makes it")
    Q_PROPERTY(bool isVideoPaused READ isVideoPaused NOTIFY isVideoPausedChanged)
    Q_PROPERTY(QString loadingProgress READ loadingProgress NOTIFY loadingProgressChanged)
    Q_PROPERTY(bool showsPlayButton READ showsPlayButton NOTIFY showsPlayButtonChanged)
    Q_PROPERTY(bool areVideoControlsShown READ areVideoControlsShown NOTIFY areVideoControlsShownChanged)
    Q_PROPERTY(bool isThumbHeld READ isThumbHeld NOTIFY isThumbHeldChanged)

public:
    static constexpr Milliseconds SHOW_DELAY{750};

    VideoOverlay(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback, const SpeechBubble& speechBubble,
                 const Device& device);

    /// The buffering mark shows.
    bool isVideoPaused() const { return m_isVideoPaused; }
    const QString& loadingProgress() const { return m_loadingProgress; }
    bool showsPlayButton() const { return m_showsPlayButton; }
    /// The controls lie along the bottom of the video on screen, and the play button keeps above them.
    bool areVideoControlsShown() const { return m_areVideoControlsShown; }
    /// The time over the held thumb of a small video may lie where the play button stands, which gives way.
    bool isThumbHeld() const { return m_isThumbHeld; }

    Q_INVOKABLE void clickPlayButton();

signals:
    void isVideoPausedChanged();
    void loadingProgressChanged();
    void showsPlayButtonChanged();
    void areVideoControlsShownChanged();
    void isThumbHeldChanged();

private:
    void listenToPlayback(EventBus& bus);
    void listenToVideos(EventBus& bus);

    void onChangeCurrentTime();
    void onChangingInstruction(const PreviewEvent::InstructionChange& change);
    void onPlayingComplete();
    void onEndOfStep();
    void onVideoOnScreen(const TamoVideoEvent::Video& video);
    void onVideoPaused();
    void onVideoComplete();
    void onVideoBufferingProgress(const TamoVideoEvent::Progress& progress);
    bool isVideoDue() const;

    void armBufferingMark();
    void showBufferingMark();
    void cancelBufferingMark();
    void showPlayButton();
    void cancelPlayButton();
    void cancelBoth();

    void setVideoPaused(bool isPaused);
    void setLoadingProgress(const QString& text);
    void setShowsPlayButton(bool shows);
    void setActiveVideo(TamoVideoDisplay* video);
    void followVideoControls();

    const PlaybackPM& m_playback;
    const SpeechBubble& m_speechBubble;
    const Device& m_device;
    TamoVideoDisplay* m_activeVideo = nullptr;
    bool m_isVideoPaused = false;
    QString m_loadingProgress;
    bool m_showsPlayButton = false;
    bool m_areVideoControlsShown = false;
    bool m_isThumbHeld = false;
    std::vector<QMetaObject::Connection> m_controlsFollowers;
    Timer m_isPausedTimer;
    Timer m_playButtonTimer;
    /// Bound before the guard, so that the tick which runs into a waiting video does not cancel its mark.
    Subscription m_clockChange;
    BufferingGuard m_bufferingGuard;
    Subscriptions m_subscriptions;
};

} // namespace tamo
