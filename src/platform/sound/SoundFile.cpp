/*
 * Decodes an audio file held in memory into interleaved 16-bit samples with the FFmpeg libraries.
 * decodeSound() lays a custom input over the bytes, opens the container and the codec of its best
 * audio stream, and lets decodeStream() feed packets to the codec and frames to a SoundBuilder.
 * The builder converts each frame to the format fixed at the start and says when the sound is long
 * enough. Library objects are held by owners that free them in reverse order of creation, which
 * matters because the container reads through the input and the input through the buffer.
 */
#include "platform/sound/SoundFile.h"

#include <QBuffer>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace tamo {

namespace {

constexpr const char* CONTAINERS = "mp3,aac,mov,wav,aiff,ogg,flac,flv,matroska";
constexpr int READ_SIZE = 32 * 1024;
/// A rate outside these is damage, and would keep the resampler busy for minutes.
constexpr int MIN_FILE_SAMPLE_RATE = 4000;
constexpr int MAX_FILE_SAMPLE_RATE = 384000;
// The output is held to this rate and channel count; files that exceed them are converted down.
constexpr int MAX_SAMPLE_RATE = 48000;
constexpr int MAX_CHANNEL_COUNT = 2;

// Adapts the library's freeing functions, which take a pointer to a pointer, to unique_ptr. They
// null only the local copy of the pointer.
template <typename Object, void (*destroy)(Object**)>
struct Destroyer {
    void operator()(Object* object) const { destroy(&object); }
};

template <typename Object, void (*destroy)(Object**)>
using Owner = std::unique_ptr<Object, Destroyer<Object, destroy>>;

// The context does not free its buffer, and the library may have replaced the one it was given, so
// the current buffer is taken from the context.
void destroyInput(AVIOContext** input)
{
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

using Input = Owner<AVIOContext, destroyInput>;
using Container = Owner<AVFormatContext, avformat_close_input>;
using Codec = Owner<AVCodecContext, avcodec_free_context>;
using Packet = Owner<AVPacket, av_packet_free>;
using Frame = Owner<AVFrame, av_frame_free>;
using Resampler = Owner<SwrContext, swr_free>;

// The end must be reported as AVERROR_EOF, because a plain 0 is not a valid answer from a read
// callback.
int readFile(void* file, std::uint8_t* target, int size)
{
    const qint64 count = static_cast<QBuffer*>(file)->read(reinterpret_cast<char*>(target), size);
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

// AVSEEK_SIZE is a question about the size and moves nothing. Otherwise only absolute positions
// from 0 up to and including the end are accepted.
std::int64_t seekFile(void* file, std::int64_t position, int origin)
{
    QBuffer& buffer = *static_cast<QBuffer*>(file);
    if (origin == AVSEEK_SIZE)
        return buffer.size();
    const bool isInside = origin == SEEK_SET && position >= 0 && position <= buffer.size();
    return isInside && buffer.seek(position) ? position : AVERROR(EINVAL);
}

Input openInput(QBuffer& file)
{
    auto* const buffer = static_cast<unsigned char*>(av_malloc(READ_SIZE));
    return Input(avio_alloc_context(buffer, READ_SIZE, 0, &file, readFile, nullptr, seekFile));
}

Container openContainer(AVIOContext* input)
{
    AVFormatContext* context = avformat_alloc_context();
    context->pb = input;
    // The context frees these strings itself, so it needs allocated copies and not the constants.
    context->format_whitelist = av_strdup(CONTAINERS);
    context->protocol_whitelist = av_strdup("none");
    // A failure frees the context.
    if (avformat_open_input(&context, nullptr, nullptr, nullptr) < 0)
        return nullptr;

    Container container(context);
    return avformat_find_stream_info(context, nullptr) < 0 ? nullptr : std::move(container);
}

Codec openCodec(const AVCodecParameters& parameters)
{
    // With no decoder for the format the context is still allocated, but opening it fails, so that
    // case also ends in a null result.
    Codec codec(avcodec_alloc_context3(avcodec_find_decoder(parameters.codec_id)));
    const bool isOpen = avcodec_parameters_to_context(codec.get(), &parameters) >= 0
                        && avcodec_open2(codec.get(), nullptr, nullptr) >= 0;
    return isOpen ? std::move(codec) : nullptr;
}

/// Collects decoded frames, whose format may change on the way, as a sound in the format of the first.
class SoundBuilder {
public:
    void append(AVFrame& frame)
    {
        if (frame.sample_rate < MIN_FILE_SAMPLE_RATE || frame.sample_rate > MAX_FILE_SAMPLE_RATE)
            return;
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
        // A first frame of 96000 Hz with 6 channels gives a sound of 48000 Hz with 2. Later frames
        // are converted to that, whatever their own format.
        if (m_sound.samples.isEmpty()) {
            m_sound.sampleRate = std::min(frame.sample_rate, MAX_SAMPLE_RATE);
            m_sound.channelCount = std::clamp(frame.ch_layout.nb_channels, 1, MAX_CHANNEL_COUNT);
        }
        // A refusal usually means that the format changed, so the resampler is closed to set
        // itself up anew for this frame. If the second try fails too, the frame is left out.
        if (!convert(frame)) {
            swr_close(m_resampler.get());
            convert(frame);
        }
    }

    bool isFull() const
    {
        // Before the first samples the rate is 0, so the limit is 0 bytes and an empty sound would
        // count as full without the first test. At 48000 Hz in stereo the limit is 900 s * 48000 *
        // 4 = 172800000 bytes.
        return !m_sound.samples.isEmpty() && m_sound.sizeInBytes() >= m_sound.bytesIn(MAX_SOUND_DURATION);
    }

    Sound take()
    {
        // The last frame may run past the limit, so the excess is cut; a shorter sound is
        // unchanged. Squeezing gives back the spare capacity left by appending.
        m_sound.samples.truncate(m_sound.bytesIn(MAX_SOUND_DURATION));
        m_sound.samples.squeeze();
        return std::move(m_sound);
    }

private:
    /// A closed resampler sets itself up for the frames; an open one refuses a frame of another format.
    bool convert(const AVFrame& frame)
    {
        const Frame converted(av_frame_alloc());
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = m_sound.sampleRate;
        av_channel_layout_default(&converted->ch_layout, m_sound.channelCount);
        // The resampler allocates the output samples itself and sets their number. Being
        // interleaved, all channels lie in the first plane: 1024 samples per channel in stereo are
        // 4096 bytes.
        if (swr_convert_frame(m_resampler.get(), converted.get(), &frame) < 0)
            return false;

        m_sound.samples.append(reinterpret_cast<const char*>(converted->data[0]),
                               converted->nb_samples * m_sound.bytesPerFrame());
        return true;
    }

    Resampler m_resampler{swr_alloc()};
    Sound m_sound;
};

Sound decodeStream(AVFormatContext& container, int streamIndex, AVCodecContext& codec)
{
    SoundBuilder builder;
    const Packet packet(av_packet_alloc());
    const Frame frame(av_frame_alloc());
    const auto decode = [&](const AVPacket* packetOrEnd) {
        // The result is ignored on purpose of continuing: a packet the codec rejects yields no
        // frames, and decoding goes on with the next one.
        avcodec_send_packet(&codec, packetOrEnd);
        while (!builder.isFull() && avcodec_receive_frame(&codec, frame.get()) >= 0)
            builder.append(*frame);
    };

    while (!builder.isFull() && av_read_frame(&container, packet.get()) >= 0) {
        // Packets of other streams, such as video, are read past.
        if (packet->stream_index == streamIndex)
            decode(packet.get());
        av_packet_unref(packet.get());
    }
    // A null packet marks the end and makes the codec release the frames it was still holding
    // back.
    decode(nullptr);
    return builder.take();
}

} // namespace

Result<Sound> decodeSound(const QByteArray& bytes)
{
    // The libraries would write their remarks on a file to the terminal.
    av_log_set_level(AV_LOG_QUIET);

    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    const Input input = openInput(file);
    const Container container = openContainer(input.get());
    if (!container)
        return Error{"The file is not a sound"};

    const int streamIndex = av_find_best_stream(container.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    const Codec codec = streamIndex < 0 ? nullptr : openCodec(*container->streams[streamIndex]->codecpar);
    Sound sound = codec ? decodeStream(*container, streamIndex, *codec) : Sound();
    if (sound.samples.isEmpty())
        return Error{"The file holds no sound that can be decoded"};
    return sound;
}

} // namespace tamo
