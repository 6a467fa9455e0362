/*
 * Runs a private PulseAudio server whose only sink discards its sound, records that sink's
 * monitor, and turns the recorded levels into positions in the ramp. start() has to come first, as
 * it points this process at the server and starts the recorder. All the waiting goes through
 * waitForLevel(), which uses up the recording, so each call carries on behind the sample where the
 * last one stopped.
 */
#include "support/platform/NullSink.h"

#include "support/core/RealTime.h"

#include <QFile>

#include <chrono>
#include <cstdlib>

namespace tamo {

namespace {

constexpr int SAMPLE_RATE = 8000;

qint64 positionOf(qint16 level)
{
    // Levels count from 1 because 0 is silence: level 1 lies at 0 ms and level 251 at 2500 ms.
    return (level - 1) * Ramp::TIME_PER_LEVEL.count();
}

} // namespace

Sound Ramp::make()
{
    using namespace std::chrono_literals;
    Sound sound{.sampleRate = SAMPLE_RATE, .channelCount = 1};
    // One minute at 10 ms a level makes 6000 levels, which fits a qint16. Each level is held for
    // 80 frames.
    for (qint16 level = 1; level <= 1min / TIME_PER_LEVEL; ++level) {
        const QByteArray sample(reinterpret_cast<const char*>(&level), sizeof level);
        sound.samples += sample.repeated(sound.bytesIn(TIME_PER_LEVEL) / sample.size());
    }
    return sound;
}

NullSink::~NullSink()
{
    // Waiting for the end of both matters because the temporary directory with the socket is
    // removed after this body.
    for (QProcess* process : {&m_recorder, &m_server}) {
        process->kill();
        process->waitForFinished();
    }
}

bool NullSink::start()
{
    const QString socket = m_home.filePath("socket");
    // Set in this process rather than for the children alone, so that sounds played by the test
    // itself find the server too.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());
    m_server.start("pulseaudio",
                   {"-n", "--exit-idle-time=60", "--use-pid-file=no", "--disable-shm",
                    "--load=module-null-sink sink_name=nowhere format=s16ne rate=8000 channels=1 norewinds=1",
                    "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    // A started process does not accept clients yet; the recorder can connect only once the socket
    // is there.
    if (!m_server.waitForStarted() || !waitUntil([&] { return QFile::exists(socket); }))
        return false;
    m_recorder.start("parec", {"--device=nowhere.monitor", "--format=s16ne", "--rate=8000", "--channels=1",
                               "--latency-msec=20"});
    // An idle sink's monitor yields zeros, so the first one heard shows that server and recorder
    // both work.
    return waitForSilence();
}

bool NullSink::waitForSilence()
{
    return waitForLevel([](qint16 level) { return level == 0; }).has_value();
}

qint64 NullSink::nextPositionHeard()
{
    return positionOf(waitForLevel([](qint16 level) { return level != 0; }).value_or(0));
}

qint64 NullSink::positionAfterNextJump()
{
    // A ramp that runs on rises by one level at a time. A little more is allowed, so that what is left over
    // from a sound that began just before is not taken for a jump.
    constexpr int MOST_LEVELS_RUN_ON = 10;
    qint16 last = 0;
    // Since the last level starts at 0, a sound that sets in at level 50 is a jump and gives 490
    // ms, while one that sets in at level 10 or below is not.
    const std::optional<qint16> level = waitForLevel([&last](qint16 level) {
        const bool isJump = std::abs(level - last) > MOST_LEVELS_RUN_ON;
        last = level;
        return isJump;
    });
    return level ? positionOf(*level) : -1;
}

std::optional<qint16> NullSink::waitForLevel(const std::function<bool(qint16)>& isWanted)
{
    qint16 level = 0;
    const bool isHeard = waitUntil([&] {
        // Reads whole samples only; a single leftover byte waits for its other half, or all later
        // levels would be garbled.
        while (m_recorder.bytesAvailable() >= qint64{sizeof level}) {
            m_recorder.read(reinterpret_cast<char*>(&level), sizeof level);
            if (isWanted(level))
                return true;
        }
        return false;
    });
    return isHeard ? std::optional(level) : std::nullopt;
}

} // namespace tamo
