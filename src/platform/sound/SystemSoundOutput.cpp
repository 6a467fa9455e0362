#include "platform/sound/SystemSoundOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QLoggingCategory>
#include <QMediaDevices>

#include <algorithm>
#include <thread>

namespace tamo {

namespace {

Q_LOGGING_CATEGORY(lcSound, "tamo.sound", QtInfoMsg)

constexpr Milliseconds LAST_CALLS_BACK{250};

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

} // namespace

/// A way to the device for sounds of one format, which plays one of them at a time.
class SystemSoundOutput::Channel {
public:
    Channel(const QAudioDevice& device, const QAudioFormat& format)
        : m_device(device)
        , m_sink(device, format)
    {
    }

    bool canPlay(const QAudioDevice& device, const QAudioFormat& format) const
    {
        return !m_isInUse && device == m_device && format == m_sink.format();
    }

    void play(const Sound& sound, qint64 firstByte)
    {
        m_isInUse = true;
        m_samples.setData(sound.samples);
        m_samples.open(QIODevice::ReadOnly);
        m_samples.seek(firstByte);
        m_sink.start(&m_samples);
    }

    void stop()
    {
        if (!m_isInUse)
            return;
        m_sink.stop();
        m_samples.close();
        m_isInUse = false;
    }

private:
    QAudioDevice m_device;
    QBuffer m_samples;
    QAudioSink m_sink;
    bool m_isInUse = false;
};

SystemSoundOutput::SystemSoundOutput() = default;

SystemSoundOutput::~SystemSoundOutput()
{
    if (m_channels.empty())
        return;
    // What the sound server still has to say about the channels comes on its own thread, and must not find
    // them gone. Once at the end of a run, this short wait is the price of it.
    std::ranges::for_each(m_channels, &Channel::stop);
    std::this_thread::sleep_for(LAST_CALLS_BACK);
}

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

    const QAudioFormat format = formatOf(sound);
    auto free = std::ranges::find_if(m_channels,
                                     [&](const auto& channel) { return channel->canPlay(device, format); });
    if (free == m_channels.end())
        free = m_channels.insert(m_channels.end(), std::make_shared<Channel>(device, format));
    (*free)->play(sound, firstByte);
    return Subscription([channel = std::weak_ptr(*free)] {
        if (const auto playing = channel.lock())
            playing->stop();
    });
}

} // namespace tamo
