#pragma once

#include "core/Scheduler.h"

#include <QByteArray>

namespace tamo {

/// A decoded sound. Copies share their samples.
struct Sound {
    /// Signed 16-bit samples in the machine's byte order, the channels interleaved.
    QByteArray samples;
    int sampleRate = 0;
    int channelCount = 0;

    qsizetype sizeInBytes() const { return samples.size(); }
    qsizetype bytesPerFrame() const { return channelCount * qsizetype{sizeof(qint16)}; }
    /// Always a whole number of frames.
    qint64 bytesIn(Milliseconds duration) const
    {
        return duration.count() * sampleRate / 1000 * bytesPerFrame();
    }
};

} // namespace tamo
