#pragma once

#include "platform/sound/Sound.h"
#include "platform/sound/SoundFile.h"
#include "platform/worker/Decoder.h"

namespace tamo {

using SoundDecoder = Decoder<Sound>;
using SystemSoundDecoder = WorkerDecoder<Sound, decodeSound>;

} // namespace tamo
