/*
 * Builds picture and WAV files in memory, so that a test can feed a decoder or a server without
 * files on disk.
 */
#include "support/platform/MediaBytes.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>

namespace tamo {

QByteArray pictureBytes(QSize size, QColor color, const char* format)
{
    QImage picture(size, color.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    picture.fill(color);
    QBuffer file;
    picture.save(&file, format);
    return file.data();
}

QByteArray waveBytes(const Sound& sound)
{
    QByteArray bytes;
    QDataStream file(&bytes, QIODevice::WriteOnly);
    file.setByteOrder(QDataStream::LittleEndian);

    file.writeRawData("RIFF", 4);
    // The RIFF size leaves out the 8 bytes up to and including itself: a 44-byte header counts as
    // 36, plus the samples.
    file << quint32(36 + sound.sizeInBytes());
    file.writeRawData("WAVEfmt ", 8);
    // A 16-byte format block for PCM (1) with 16 bits a sample, so the samples have to be 16-bit
    // already.
    file << quint32(16) << quint16(1) << quint16(sound.channelCount) << quint32(sound.sampleRate)
         << quint32(sound.sampleRate * sound.bytesPerFrame()) << quint16(sound.bytesPerFrame())
         << quint16(16);
    file.writeRawData("data", 4);
    file << quint32(sound.sizeInBytes());
    return bytes + sound.samples;
}

} // namespace tamo
