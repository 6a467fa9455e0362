#include "platform/sound/SystemSoundOutput.h"
#include "support/core/RealTime.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace tamo {
namespace {

using namespace std::chrono_literals;

constexpr int SAMPLE_RATE = 8000;
constexpr Milliseconds TIME_PER_LEVEL = 10ms;

/// A minute of sound whose level tells how far into it a sample lies. It is never silent.
Sound ramp()
{
    Sound sound{.sampleRate = SAMPLE_RATE, .channelCount = 1};
    for (qint16 level = 1; level <= 1min / TIME_PER_LEVEL; ++level) {
        const QByteArray sample(reinterpret_cast<const char*>(&level), sizeof level);
        sound.samples += sample.repeated(sound.bytesIn(TIME_PER_LEVEL) / sample.size());
    }
    return sound;
}

/// A sound server of the test's own, with a loudspeaker that goes nowhere and a recorder that listens to it.
class NullSink {
public:
    ~NullSink()
    {
        for (QProcess* process : {&m_recorder, &m_server}) {
            process->kill();
            process->waitForFinished();
        }
    }

    bool start()
    {
        const QString socket = m_home.filePath("socket");
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());
        m_server.start(
            "pulseaudio",
            {"-n", "--exit-idle-time=60", "--use-pid-file=no", "--disable-shm",
             "--load=module-null-sink sink_name=nowhere format=s16ne rate=8000 channels=1 norewinds=1",
             "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        if (!m_server.waitForStarted() || !waitUntil([&] { return QFile::exists(socket); }))
            return false;
        m_recorder.start("parec", {"--device=nowhere.monitor", "--format=s16ne", "--rate=8000",
                                   "--channels=1", "--latency-msec=20"});
        return waitForSilence();
    }

    bool waitForSilence()
    {
        return waitForLevel([](qint16 level) { return level == 0; }).has_value();
    }

    /// How far into the ramp the next thing heard lies, in milliseconds.
    qint64 nextPositionHeard()
    {
        const qint16 level = waitForLevel([](qint16 level) { return level != 0; }).value_or(0);
        return (level - 1) * TIME_PER_LEVEL.count();
    }

private:
    std::optional<qint16> waitForLevel(bool (*isWanted)(qint16))
    {
        qint16 level = 0;
        const bool isHeard = waitUntil([&] {
            while (m_recorder.bytesAvailable() >= qint64{sizeof level}) {
                m_recorder.read(reinterpret_cast<char*>(&level), sizeof level);
                if (isWanted(level))
                    return true;
            }
            return false;
        });
        return isHeard ? std::optional(level) : std::nullopt;
    }

    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_recorder;
};

TEST(SystemSoundOutput, IsHeardFromTheOffsetUntilItIsStopped)
{
    NullSink loudspeaker;
    ASSERT_TRUE(loudspeaker.start());
    SystemSoundOutput output;

    Subscription channel = output.play(ramp(), 12340ms);
    EXPECT_NEAR(loudspeaker.nextPositionHeard(), 12340, 50);

    channel.cancel();
    ASSERT_TRUE(loudspeaker.waitForSilence());

    channel = output.play(ramp(), 59500ms);
    EXPECT_NEAR(loudspeaker.nextPositionHeard(), 59500, 50);
    EXPECT_TRUE(loudspeaker.waitForSilence());
}

} // namespace
} // namespace tamo
