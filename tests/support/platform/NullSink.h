#pragma once

#include "platform/sound/Sound.h"

#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace tamo {

/// A long sound whose level tells how far into it a sample lies, so that a recording of it shows where it was
/// started. It is never silent, and at 8000 frames a second in one channel.
namespace Ramp {
inline constexpr Milliseconds TIME_PER_LEVEL{10};
Sound make();
} // namespace Ramp

/// A sound server of the test's own, with a loudspeaker that goes nowhere and a recorder that listens to it.
/// The process that starts it plays all its sounds there.
class NullSink {
public:
    ~NullSink();

    bool start();

    bool waitForSilence();
    /// How far into the ramp the next thing heard lies, in milliseconds.
    qint64 nextPositionHeard();
    /// Where the ramp is heard from once it no longer runs on from what was heard before, after a silence or
    /// elsewhere in the ramp; -1 when that does not come. Starts near its beginning do not count.
    qint64 positionAfterNextJump();

private:
    std::optional<qint16> waitForLevel(const std::function<bool(qint16)>& isWanted);

    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_recorder;
};

} // namespace tamo
