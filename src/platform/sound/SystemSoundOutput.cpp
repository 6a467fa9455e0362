#include "platform/sound/SystemSoundOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QLoggingCategory>
#include <QMediaDevices>

#include <algorithm>
#include <memory>

namespace tamo {

namespace {

Q_LOGGING_CATEGORY(lcSound, "tamo.sound", QtInfoMsg)

/// Qt warns when it finds no sound server, which for the player is an ordinary way to run.
QAudioDevice findDeviceQuietly()
{
    QLoggingCategory& qtLog = *QLoggingCategory::defaultCategory();
    const bool wasEnabled = qtLog.isWarningEnabled();
    qtLog.setEnabled(QtWarningMsg, false);
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qtLog.setEnabled(QtWarningMsg, wasEnabled);
    return device;
}

QAudioFormat formatOf(const Sound& sound)
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channelCount);
    return format;
}

/// A sound on its way to the device.
class Channel {
public:
    Channel(const QAudioDevice& device, const Sound& sound, qint64 firstByte)
        : m_sink(device, formatOf(sound))
    {
        m_samples.setData(sound.samples);
        m_samples.open(QIODevice::ReadOnly);
        m_samples.seek(firstByte);
        m_sink.start(&m_samples);
    }

    void stop() { m_sink.stop(); }

private:
    QBuffer m_samples;
    QAudioSink m_sink;
};

} // namespace

Subscription SystemSoundOutput::play(const Sound& sound, Milliseconds offset)
{
    const qint64 firstByte = sound.bytesIn(std::max(offset, Milliseconds::zero()));
    if (firstByte >= sound.sizeInBytes())
        return {};

    const QAudioDevice device = findDeviceQuietly();
    if (device.isNull()) {
        qCDebug(lcSound) << "There is no audio device";
        return {};
    }
    return Subscription([channel = std::make_shared<Channel>(device, sound, firstByte)] { channel->stop(); });
}

} // namespace tamo
