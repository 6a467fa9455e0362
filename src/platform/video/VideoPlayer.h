#pragma once

#include "core/Scheduler.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QUrl>

#include <memory>
#include <optional>

namespace tamo {

/// Plays one video, once it has a source, while that is still downloading.
///
/// This class holds the state and decides what is reported; a subclass does the decoding. It stays at the
/// end of the video, and an error is final. play(), pause() and seek() report before they return.
class VideoPlayer : public QObject {
    Q_OBJECT

public:
    /// Ready is passed once, when the duration becomes known. Buffering means that it would play if it could.
    enum class State { Uninitialized, Loading, Ready, Buffering, Playing, Paused, PlaybackError };
    Q_ENUM(State)

    /// Two progress reports in a row lie more than this apart, so they prove that the video runs.
    static constexpr Milliseconds PROGRESS_INTERVAL{100};

    /// Loads a file or an http(s) address and starts playing by itself. Only the first source is taken.
    void setSource(const QUrl& source);
    /// Does nothing at the end of the video.
    void play();
    void pause();
    /// The position is the target from now on, also while the picture is still on its way there.
    void seek(Milliseconds target);
    void setMuted(bool isMuted);
    /// From 0 to 1.
    void setVolume(double volume);
    /// How much must be at hand before a video that ran out of data goes on.
    void setBufferTime(Milliseconds bufferTime);
    /// The size in the screen's pixels at which the whole picture is shown; empty while that is not known.
    void setShownSize(QSize shownSize);

    QUrl source() const { return m_source; }
    State state() const { return m_state; }
    /// Playing or buffering.
    bool isRunning() const { return m_state == State::Playing || m_state == State::Buffering; }
    bool isAtEnd() const { return m_position >= m_duration; }
    bool isMuted() const { return m_isMuted; }
    double volume() const { return m_volume; }
    Milliseconds position() const { return m_position; }
    /// Zero until the player is ready.
    Milliseconds duration() const { return m_duration; }
    Milliseconds bufferTime() const { return m_bufferTime; }
    QSize shownSize() const { return m_shownSize; }
    /// How much is at hand beyond the position.
    Milliseconds bufferLength() const { return m_bufferLength; }
    /// The part of the bytes that has arrived: 0 while their number is not known, 1 once all are here.
    double loadedFraction() const { return m_loadedFraction; }
    bool isFullyLoaded() const { return m_loadedFraction >= 1; }
    /// Opaque, and in the shown size where that is smaller than the video's own size, else in its own size.
    /// Null before the first one.
    QImage frame() const { return m_frame; }

signals:
    void stateChanged(tamo::VideoPlayer::State state);
    /// For every change, by playing or by a seek, and when the duration changes.
    void positionChanged();
    /// Only while playing: as soon as it does, and then spaced by PROGRESS_INTERVAL.
    void progressed(tamo::Milliseconds position);
    /// Playing has reached the end. The state is Paused by then.
    void completed();
    /// More bytes have arrived, or the buffer has grown while the player waits for it.
    void loadProgressed();
    void volumeChanged();
    void frameChanged();

protected:
    virtual void open() = 0;
    virtual void startSeek(Milliseconds target) = 0;
    /// Tells that isRunning(), isMuted(), volume(), bufferTime() or shownSize() may have changed.
    virtual void applySettings() = 0;

    /// The first one makes the player ready.
    void reportDuration(Milliseconds duration);
    void reportPosition(Milliseconds position);
    void reportBufferLength(Milliseconds length);
    void reportLoadedFraction(double fraction);
    void reportStarved(bool isStarved);
    void reportFrame(const QImage& frame);
    /// There is nothing more to play, even if the duration promised more.
    void reportEnd();
    void reportError();

private:
    void setPosition(Milliseconds position);
    void setState(State state);
    void updateState();
    State stateOnceReady() const;

    QUrl m_source;
    State m_state = State::Uninitialized;
    bool m_wantsToPlay = true;
    bool m_isStarved = false;
    bool m_isMuted = false;
    double m_volume = 1;
    double m_loadedFraction = 0;
    Milliseconds m_position{0};
    Milliseconds m_duration{0};
    Milliseconds m_bufferTime{0};
    Milliseconds m_bufferLength{0};
    QSize m_shownSize;
    std::optional<Milliseconds> m_lastProgress;
    QImage m_frame;
};

class VideoPlayerMaker {
public:
    virtual ~VideoPlayerMaker() = default;

    /// Neither this nor destroying the player keeps the caller waiting.
    virtual std::unique_ptr<VideoPlayer> makePlayer() = 0;
};

} // namespace tamo
