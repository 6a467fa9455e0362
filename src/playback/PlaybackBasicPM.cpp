/*
 * Keeps the voice and media objects of a step in time with one clock. The clock's signals arrive
 * in handleTime(), handleStart() and handlePause(), which pass the time and the play flag to the
 * objects and derive the play state. setInstructions() replaces the objects and the times
 * together. A pause for a transition differs from an ordinary one only by a flag, which
 * updatePlayState() reads.
 */
#include "playback/PlaybackBasicPM.h"

#include "core/Assign.h"
#include "model/structure/InstructionVO.h"
#include "playback/objects/PreviewMediaObject.h"
#include "playback/objects/PreviewObjectFactory.h"
#include "playback/objects/PreviewVoiceObject.h"

#include <algorithm>

namespace tamo {

PlaybackBasicPM::PlaybackBasicPM(Scheduler& scheduler, const PreviewObjectFactory& objectFactory)
    : m_objectFactory(objectFactory)
    , m_clock(scheduler)
    , m_mediaGroup(scheduler)
{
    connect(&m_clock, &TimeHandling::currentTimeSet, this, &PlaybackBasicPM::handleTime);
    connect(&m_clock, &TimeHandling::playingComplete, this, &PlaybackBasicPM::playingComplete);
    connect(&m_clock, &TimeHandling::started, this, &PlaybackBasicPM::handleStart);
    connect(&m_clock, &TimeHandling::paused, this, &PlaybackBasicPM::handlePause);
}

PlaybackBasicPM::~PlaybackBasicPM() = default;

void PlaybackBasicPM::play()
{
    m_clock.start();
}

void PlaybackBasicPM::pause()
{
    // Cleared before the clock is paused, because handlePause() derives the state from this flag.
    m_pausingForTransition = false;
    m_clock.pause();
    // The clock stands still already, and the end of the transition must not start it again.
    if (m_playState == PlaybackStates::TRANSITIONING)
        updatePlayState();
}

void PlaybackBasicPM::halt()
{
    m_clock.cancelStart();
    pause();
}

void PlaybackBasicPM::transition()
{
    // Set before the pause, so that handlePause() finds it and arrives at TRANSITIONING. Where a
    // video covers the current time, the clock is left running and the state does not change yet.
    m_pausingForTransition = true;
    if (!StepQueries::hasVideoAt(m_instructions, m_currentTime))
        m_clock.pause();
}

void PlaybackBasicPM::skipToInstruction(const InstructionVO& instruction)
{
    halt();
    // An instruction that starts at 3000 is entered at 3001, within the limits of the clamp.
    // Adding in 64 bits keeps the largest int from overflowing.
    takeTime(clampedTime(qint64{instruction.startTime()} + 1));
    changeCurrentTime();
    setMediaTime();
    updatePlayingMedia();
    // The clock stands after halt(), yet the objects are told to play if the instruction is a
    // gallery. Otherwise they stay stopped.
    for (PreviewMediaObject* object : m_mediaGroup.mediaObjects())
        object->setPlay(instruction.isGallery());
}

void PlaybackBasicPM::setInstructions(Instructions instructions)
{
    // The clock stops while the old instructions and objects are still in place, so that
    // handlePause() does not meet a half-replaced step.
    m_clock.cancelStart();
    m_clock.pause();
    m_instructions = std::move(instructions);
    m_voiceObjects = m_objectFactory.createVoiceObjects(m_instructions);
    m_mediaGroup.setMediaObjects(m_objectFactory.createMediaObjects(m_instructions));

    // A new start time is announced at once. It comes last, or the old full time could pass for the end.
    const StepQueries::Times times = StepQueries::timesOf(m_instructions);
    setFullTime(times.full);
    if (assign(m_fullTimeWithGallery, times.fullWithGallery))
        emit fullTimeWithGalleryChanged();
    if (times.start != startTime()) {
        m_clock.setStartTime(times.start);
        emit startTimeChanged();
    }
}

void PlaybackBasicPM::setFullTime(int time)
{
    if (time == fullTime())
        return;
    m_clock.setFullTime(time);
    emit fullTimeChanged();
}

// The order matters: the objects take their time from m_currentTime, and changeCurrentTime() comes
// last, when the objects and the play state already match the new time.
void PlaybackBasicPM::handleTime(int time)
{
    takeTime(time);
    setMediaTime();
    updatePlayState();
    changeCurrentTime();
}

void PlaybackBasicPM::handleStart()
{
    // The stage starts the clock again once the video reports that it plays.
    if (StepQueries::stepStartsWithVideo(m_instructions)
        && std::ranges::any_of(m_mediaGroup.mediaObjects(), &PreviewMediaObject::isAwaitingStartup))
        pause();
    else
        passOnPlayFlag();
}

void PlaybackBasicPM::handlePause()
{
    passOnPlayFlag();
    updatePlayState();
}

void PlaybackBasicPM::takeTime(int time)
{
    if (assign(m_currentTime, time))
        emit currentTimeChanged();
}

void PlaybackBasicPM::setMediaTime()
{
    for (const auto& object : m_voiceObjects)
        object->setCurrentTime(m_currentTime);
    for (PreviewMediaObject* object : m_mediaGroup.mediaObjects())
        object->setCurrentTime(m_currentTime);
}

void PlaybackBasicPM::passOnPlayFlag()
{
    // The clock is asked anew for each object, since a video that has to buffer pauses it on the spot.
    for (const auto& object : m_voiceObjects)
        object->setPlay(m_clock.isPlaying());
    for (PreviewMediaObject* object : m_mediaGroup.mediaObjects())
        object->setPlay(m_clock.isPlaying());
}

void PlaybackBasicPM::updatePlayState()
{
    PlaybackStates state = m_pausingForTransition ? PlaybackStates::TRANSITIONING : PlaybackStates::PAUSE;
    // The end wins over a running clock, and a running clock over a transition. With a full time
    // of 5000, time 5000 is END even while the clock plays; with a full time of 0, so is time 0.
    if (m_currentTime >= fullTime())
        state = PlaybackStates::END;
    else if (m_clock.isPlaying())
        state = PlaybackStates::PLAY;

    if (assign(m_playState, state))
        emit playStateChanged();
    // Asked even when the play state stays the same, since a new time alone may change the answer.
    updatePlayingMedia();
}

bool PlaybackBasicPM::showsMedia() const
{
    // A step without media objects shows none, as any_of is false for an empty range.
    return std::ranges::any_of(m_mediaGroup.mediaObjects(), &PreviewMediaObject::isVisible);
}

void PlaybackBasicPM::updatePlayingMedia()
{
    if (assign(m_playingMedia, isPlayingMedia()))
        emit playingMediaChanged();
}

} // namespace tamo
