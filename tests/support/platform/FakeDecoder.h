#pragma once

#include "core/Scheduler.h"
#include "platform/picture/PictureDecoder.h"
#include "platform/sound/SoundDecoder.h"

#include <utility>

namespace tamo {

/// Decodes on the scheduler in place of a worker: the answer is a deferred call, unless a delay is set.
template <typename Media, Result<Media> (*decodeBytes)(const QByteArray&)>
class FakeDecoder final : public Decoder<Media> {
public:
    explicit FakeDecoder(Scheduler& scheduler)
        : m_scheduler(scheduler)
    {
    }

    Subscription decode(const QByteArray& bytes, typename Decoder<Media>::Callback onDecoded) override
    {
        ++requestCount;
        return m_scheduler.after(
            delay, [bytes, onDecoded = std::move(onDecoded)] { onDecoded(decodeBytes(bytes)); });
    }

    Milliseconds delay{0};
    int requestCount = 0;

private:
    Scheduler& m_scheduler;
};

/// Takes any bytes for the samples of a sound, so that a test can tell its voices by their text.
inline Result<Sound> takeAsSound(const QByteArray& bytes)
{
    return Sound{.samples = bytes, .sampleRate = 8000, .channelCount = 1};
}

using FakePictureDecoder = FakeDecoder<QImage, decodePicture>;
using FakeSoundDecoder = FakeDecoder<Sound, takeAsSound>;

} // namespace tamo
