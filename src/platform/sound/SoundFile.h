#pragma once

#include "core/Result.h"
#include "platform/sound/Sound.h"

#include <QByteArray>

#include <chrono>

namespace tamo {

/// A small file can hold days of silence, so a sound is cut off after this time.
inline constexpr std::chrono::minutes MAX_SOUND_DURATION{15};

/// Decodes the sound of a file in a plain container, told by its content; a playlist, which would open other
/// files, is refused. Damaged stretches are left out. Slow: see SoundDecoder.
Result<Sound> decodeSound(const QByteArray& bytes);

} // namespace tamo
