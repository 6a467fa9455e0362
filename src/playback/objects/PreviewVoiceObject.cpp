/*
 * Keeps a sound channel in line with the time, the play flag and the pauses. Changes of these and
 * the arrival of the sound all end in setPlayingState(), which leaves a running channel alone, so
 * ordinary ticks do not restart the voice.
 */
#include "playback/objects/PreviewVoiceObject.h"

#include "backend/MediaLibrary.h"
#include "model/structure/InstructionVO.h"
#include "platform/sound/SoundOutput.h"

namespace tamo {

PreviewVoiceObject::PreviewVoiceObject(const InstructionVO& instruction, MediaLibrary& library,
                                       SoundOutput& output)
    : PreviewObject(instruction)
    , m_output(output)
    , m_pauses(instruction, instruction.effects())
{
    m_loading = library.loadVoice(instruction, [this](const Result<Sound>& sound) {
        if (sound) {
            m_sound = *sound;
            setPlayingState();
        }
    });
}

void PreviewVoiceObject::changeCurrentTime()
{
    // Noted before setPlayingState() can start a channel, so that changeSeek(), which may follow,
    // can tell an old channel from a new one.
    m_wasPlayingBefore = m_soundChannel.has_value();
    setPlayingState();
}

void PreviewVoiceObject::changeSeek()
{
    // A jump into the instruction has just started the voice at the right position.
    if (!m_wasPlayingBefore)
        return;
    // Without this the held channel would play on from its old position, since a new one starts
    // only when none is held.
    m_soundChannel.reset();
    setPlayingState();
}

void PreviewVoiceObject::changePlay()
{
    setPlayingState();
}

void PreviewVoiceObject::setPlayingState()
{
    if (!isPlay() || !visibleElement() || m_pauses.playingPause(currentTime()))
        m_soundChannel.reset();
    else if (m_sound && !m_soundChannel)
        m_soundChannel = m_output.play(*m_sound, Milliseconds(m_pauses.seek(currentTime())));
}

} // namespace tamo
