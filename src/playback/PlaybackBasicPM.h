#pragma once

#include "playback/PlaybackStates.h"
#include "playback/StepQueries.h"
#include "playback/TimeHandling.h"
#include "playback/objects/MediaGroup.h"

#include <QObject>

#include <memory>
#include <vector>

namespace tamo {

class PreviewObjectFactory;
class PreviewVoiceObject;

/// The time half of the playback model: it owns the clock and the stage objects of the step being played,
/// keeps the objects at the clock's time and tells the views the play state.
class PlaybackBasicPM : public QObject {
    Q_OBJECT
    Q_PROPERTY(int startTime READ startTime NOTIFY startTimeChanged)
    Q_PROPERTY(int currentTime READ currentTime NOTIFY currentTimeChanged)
    Q_PROPERTY(int fullTime READ fullTime NOTIFY fullTimeChanged)
    Q_PROPERTY(int fullTimeWithGallery READ fullTimeWithGallery NOTIFY fullTimeWithGalleryChanged)
    Q_PROPERTY(tamo::PlaybackStates playState READ playState NOTIFY playStateChanged)
    Q_PROPERTY(bool playingMedia READ playingMedia NOTIFY playingMediaChanged)

public:
    ~PlaybackBasicPM() override;

    /// What the stage draws: the step's media objects, then its panel.
    MediaGroup& mediaGroup() { return m_mediaGroup; }
    const MediaGroup& mediaGroup() const { return m_mediaGroup; }
    /// The instructions on the stage, without the tips.
    const Instructions& instructions() const { return m_instructions; }

    int startTime() const { return m_clock.startTime(); }
    /// The clock's time, except while the gallery shows an instruction, which may lie beyond the full time.
    int currentTime() const { return m_currentTime; }
    /// The last millisecond that the clock plays.
    int fullTime() const { return m_clock.fullTime(); }
    int fullTimeWithGallery() const { return m_fullTimeWithGallery; }
    PlaybackStates playState() const { return m_playState; }
    /// Some media object of the current step is visible.
    bool playingMedia() const { return m_playingMedia; }

    /// Playing begins after the clock's start delay.
    virtual void play();
    void pause();
    /// Pauses while one instruction gives way to the next, unless a video runs through that moment.
    void transition();
    /// Shows an instruction without moving the clock, and plays its media if it belongs to the gallery.
    virtual void skipToInstruction(const InstructionVO& instruction);
    void resetTime() { m_clock.resetCurrentTime(); }
    void setCurrentTime(qint64 time) { m_clock.setCurrentTime(time); }

signals:
    void startTimeChanged();
    void currentTimeChanged();
    void fullTimeChanged();
    void fullTimeWithGalleryChanged();
    void playStateChanged();
    void playingMediaChanged();

protected:
    PlaybackBasicPM(Scheduler& scheduler, const PreviewObjectFactory& objectFactory);

    /// The model has a new time.
    virtual void changeCurrentTime() = 0;
    virtual void playingComplete() = 0;

    TimeHandling& clock() { return m_clock; }

    /// Pauses, and also calls off a start that is still waiting out its delay.
    void halt();
    /// Replaces all that is on the stage. The clock keeps its time unless the start time changes.
    void setInstructions(Instructions instructions);
    void setFullTime(int time);
    /// Some media object is visible, whether or not its step is still the current one.
    bool showsMedia() const;
    /// The stage may still hold the objects of a step that is no longer current.
    virtual bool isPlayingMedia() const { return showsMedia(); }

private:
    void handleTime(int time);
    void handleStart();
    void handlePause();
    void takeTime(int time);
    void setMediaTime();
    void passOnPlayFlag();
    void updatePlayState();
    void updatePlayingMedia();

    const PreviewObjectFactory& m_objectFactory;
    TimeHandling m_clock;
    Instructions m_instructions;
    MediaGroup m_mediaGroup;
    std::vector<std::unique_ptr<PreviewVoiceObject>> m_voiceObjects;
    int m_currentTime = 0;
    int m_fullTimeWithGallery = 0;
    PlaybackStates m_playState = PlaybackStates::PAUSE;
    bool m_playingMedia = true;
    bool m_pausingForTransition = false;
};

} // namespace tamo
