#pragma once

#include <QByteArray>

namespace tamo {

/// A decoded sound. Copies share their samples.
struct Sound {
    /// Signed 16-bit samples in the machine's byte order, the channels interleaved.
    QByteArray samples;
    int sampleRate = 0;
    int channelCount = 0;

    qsizetype sizeInBytes() const { return samples.size(); }
};

} // namespace tamo
