#pragma once

#include "core/EventBus.h"
#include "core/Timer.h"

#include <QObject>
#include <QString>

namespace tamo {

class VideoPlayer;
struct VideoContext;

/// The controls that lie over a video once its step has reached the end: play and pause, scrub bar, times,
/// volume and full screen. They work the player directly; the step clock does not follow them.
class VideoControls final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(double playedFraction READ playedFraction NOTIFY positionChanged)
    Q_PROPERTY(double loadedFraction READ loadedFraction NOTIFY loadedFractionChanged)
    Q_PROPERTY(QString currentTimeText READ currentTimeText NOTIFY positionChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY positionChanged)
    Q_PROPERTY(bool scrubbing READ isScrubbing NOTIFY scrubbingChanged)
    Q_PROPERTY(bool draggingThumb READ draggingThumb NOTIFY draggingThumbChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(bool fullScreen READ isFullScreen NOTIFY fullScreenChanged)

public:
    static constexpr Milliseconds HIDE_DELAY{3000};

    VideoControls(VideoPlayer& player, const VideoContext& context);

    bool isVisible() const { return m_isVisible; }
    bool isPlaying() const;
    double playedFraction() const;
    double loadedFraction() const;
    /// Such as "1:07". While the scrub bar is held it is the text of the data tip as well.
    QString currentTimeText() const;
    QString durationText() const;
    /// A press on the scrub bar is held, wherever on the bar it fell: the thumb looks held meanwhile.
    bool isScrubbing() const { return m_isScrubbing; }
    /// A finger holds the thumb itself, which keeps the controls when the big play button comes.
    bool draggingThumb() const { return m_draggingThumb; }
    double volume() const;
    bool isFullScreen() const { return m_isFullScreen; }

    /// Hides the controls unless the thumb is held.
    void hide();

    /// A press on the video beside the controls.
    Q_INVOKABLE void pressPicture();
    /// A press anywhere on the controls, told before the control under it acts on it. On a touch device that
    /// control acts only if the press passes the click gate, which every press renews.
    Q_INVOKABLE void pressControls();
    /// The pointer has entered or left the video, its controls included.
    Q_INVOKABLE void setHovered(bool isHovered);

    /// These act on the press that the controls were told of last.
    Q_INVOKABLE void togglePlaying();
    Q_INVOKABLE void toggleFullScreen();

    /// 0 and 1 are the ends of the track.
    Q_INVOKABLE void pressScrubBar(double fraction, bool isOnThumb);
    Q_INVOKABLE void dragThumbTo(double fraction);
    Q_INVOKABLE void releaseThumb();
    /// From 0 to 1.
    Q_INVOKABLE void pressVolumeBar(double volume);
    Q_INVOKABLE void dragVolumeTo(double volume);

signals:
    /// The user is about to start the video.
    void playRequested();
    void visibleChanged();
    void playingChanged();
    void positionChanged();
    void loadedFractionChanged();
    void scrubbingChanged();
    void draggingThumbChanged();
    void volumeChanged();
    void fullScreenChanged();

private:
    void setVisible(bool isVisible);
    void setScrubbing(bool isScrubbing);
    void setDraggingThumb(bool isDragging);

    VideoPlayer& m_player;
    const VideoContext& m_context;
    bool m_isVisible = false;
    bool m_doesPressCount = true;
    bool m_isScrubbing = false;
    bool m_draggingThumb = false;
    bool m_isFullScreen = false;
    bool m_isHovered = false;
    Timer m_hideTimer;
    Subscription m_onPlayingComplete;
};

} // namespace tamo
