#pragma once

#include "core/Subscription.h"
#include "platform/sound/Sound.h"
#include "playback/objects/PauseEffects.h"
#include "playback/objects/PreviewObject.h"

#include <optional>

namespace tamo {

class InstructionVO;
class MediaLibrary;
class SoundOutput;

/// Plays the voice of an instruction during that instruction. A voice that is still being decoded joins in
/// at the position of the moment; one that cannot be had stays silent.
class PreviewVoiceObject final : public PreviewObject {
    Q_OBJECT

public:
    PreviewVoiceObject(const InstructionVO& instruction, MediaLibrary& library, SoundOutput& output);

private:
    void changeCurrentTime() override;
    void changeSeek() override;
    void changePlay() override;

    void setPlayingState();

    SoundOutput& m_output;
    PauseEffects m_pauses;
    std::optional<Sound> m_sound;
    /// Held from a start until the next stop, so that a sound that has run out is not started again.
    std::optional<Subscription> m_soundChannel;
    /// It was playing before the latest set of the time.
    bool m_wasPlayingBefore = false;
    Subscription m_loading;
};

} // namespace tamo
