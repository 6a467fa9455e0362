/*
 * Gives decodeSound() compressed voices, wave files and bytes it has to refuse, and checks the
 * rate, channels and length of the samples that come back. Lengths are compared in bytes, with
 * bytesIn() turning a duration into a byte count for the sound's own format.
 */
#include "platform/sound/SoundFile.h"

#include "support/platform/MediaBytes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tamo {
namespace {

using namespace std::chrono_literals;

/// Half a second of 440 Hz at 22,050 samples a second, in one channel.
QByteArray tone(const QString& extension)
{
    QFile file(TEST_DATA "/tone." + extension);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the steps from a negative to a non-negative sample, one per cycle, in a sound of one
// channel. Byte offsets are halved to index 16-bit samples. Each step also reads the following
// sample, so the range has to end before the sound does.
int countCycles(const Sound& sound, Milliseconds from, Milliseconds to)
{
    const auto* const samples = reinterpret_cast<const qint16*>(sound.samples.constData());
    int count = 0;
    for (qint64 index = sound.bytesIn(from) / 2; index < sound.bytesIn(to) / 2; ++index)
        count += samples[index] < 0 && samples[index + 1] >= 0;
    return count;
}

TEST(SoundFile, DecodesCompressedVoices)
{
    for (const char* extension : {"mp3", "m4a"}) {
        SCOPED_TRACE(extension);
        const Result<Sound> sound = decodeSound(tone(extension));
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->sampleRate, 22050);
        ASSERT_EQ(sound->channelCount, 1);
        // This has to stop the test, since countCycles() reads up to 400 ms and would run past the
        // end of a shorter sound.
        ASSERT_NEAR(sound->sizeInBytes(), sound->bytesIn(500ms), sound->bytesIn(50ms));
        // 440 cycles a second over 300 ms make 132.
        EXPECT_NEAR(countCycles(*sound, 100ms, 400ms), 132, 1);
    }
}

TEST(SoundFile, KeepsPlainSamplesAndBringsUnusualFormatsIntoRange)
{
    const Sound stereo{QByteArray("abcdefgh").repeated(5000), 44100, 2};
    EXPECT_EQ(decodeSound(waveBytes(stereo))->samples, stereo.samples);

    // One second at 96 kHz in six channels of two bytes each; rate and channels are brought down,
    // but it still has to last one second.
    const Result<Sound> sound = decodeSound(waveBytes({QByteArray(96000 * 6 * 2, 0), 96000, 6}));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->sampleRate, 48000);
    EXPECT_EQ(sound->channelCount, 2);
    EXPECT_NEAR(sound->sizeInBytes(), sound->bytesIn(1s), sound->bytesIn(5ms));
}

TEST(SoundFile, RefusesAnAbsurdSampleRate)
{
    for (const int sampleRate : {10, 1'000'003})
        EXPECT_FALSE(decodeSound(waveBytes({QByteArray(20000, 0), sampleRate, 1}))) << sampleRate;
}

TEST(SoundFile, CutsOffAtTheLongestDuration)
{
    Sound endless{.sampleRate = 8000, .channelCount = 1};
    endless.samples.fill(0, endless.bytesIn(MAX_SOUND_DURATION + 10s));
    EXPECT_EQ(decodeSound(waveBytes(endless))->sizeInBytes(), endless.bytesIn(MAX_SOUND_DURATION));
}

TEST(SoundFile, RefusesWhatIsNoSoundInAPlainContainer)
{
    const QByteArray sunAudio =
        QByteArray::fromHex("2e736e6400000018ffffffff0000000300001f4000000001") + QByteArray(4000, 1);
    // The playlist names a file that decodes well by itself, so a sound here would mean that the
    // decoder had opened it.
    const QByteArray playlist =
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://" TEST_DATA "/tone.mp3\n#EXT-X-ENDLIST\n";
    for (const QByteArray& bytes : {QByteArray(), QByteArray("<html>Not found</html>"), pictureBytes({8, 8}),
                                    tone("m4a").left(600), sunAudio, playlist})
        EXPECT_FALSE(decodeSound(bytes)) << bytes.left(8).toStdString();
}

} // namespace
} // namespace tamo
