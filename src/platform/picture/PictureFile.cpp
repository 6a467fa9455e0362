/*
 * Checks and decodes pictures held in memory. Both entry points build a PictureReader, which fixes
 * the format by the leading bytes; decodePicture runs the same check first, so no pixels are
 * decoded for a picture that is refused.
 */
#include "platform/picture/PictureFile.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace tamo {

namespace {

constexpr int MAX_SIDE = 16384;
/// Enough for a photograph of 32 megapixels.
constexpr qint64 MAX_DECODED_BYTES = 128 * 1024 * 1024;

/// Told here because Qt would offer the bytes to every installed plug-in, the one for SVG included.
QByteArray formatOf(const QByteArray& bytes)
{
    struct Format {
        const char* signature;
        const char* name;
    };
    static constexpr Format FORMATS[] = {
        {"\x89PNG", "png"}, {"\xFF\xD8", "jpeg"}, {"GIF8", "gif"}, {"BM", "bmp"}};

    for (const Format& format : FORMATS) {
        if (bytes.startsWith(format.signature))
            return format.name;
    }
    return {};
}

class PictureReader {
public:
    explicit PictureReader(const QByteArray& bytes)
    {
        m_buffer.setData(bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setAutoDetectImageFormat(false);
        m_reader.setFormat(formatOf(bytes));
    }

    Result<> check()
    {
        // Without a known format the reader is not asked at all, and the empty size leads to the
        // error.
        const QSize size = formatOf(m_buffer.data()).isEmpty() ? QSize() : m_reader.size();
        if (size.isEmpty())
            return Error{"The file is not a picture"};

        // At least 32 bits are counted, since decodePicture converts to a 32-bit format. 6500 x
        // 5000 pixels take 130,000,000 bytes and pass; at 64 bits per pixel they would take twice
        // that and fail.
        const int bitsPerPixel =
            std::max(32, int{QImage::toPixelFormat(m_reader.imageFormat()).bitsPerPixel()});
        if (std::max(size.width(), size.height()) > MAX_SIDE
            || qint64{size.width()} * size.height() * bitsPerPixel / 8 > MAX_DECODED_BYTES)
            return Error{QString("The picture is too large (%1 x %2)").arg(size.width()).arg(size.height())};
        return {};
    }

    QImage read() { return m_reader.read(); }

private:
    // Must be declared before the reader, which is given its address.
    QBuffer m_buffer;
    QImageReader m_reader{&m_buffer};
};

} // namespace

Result<> checkPicture(const QByteArray& bytes)
{
    return PictureReader(bytes).check();
}

Result<QImage> decodePicture(const QByteArray& bytes)
{
    PictureReader reader(bytes);
    if (const Result<> checked = reader.check(); !checked)
        return checked.error();

    QImage picture = reader.read();
    // A picture that could not be read is null and passes through the conversion as null, so the
    // one test below is enough.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (picture.isNull())
        return Error{"The picture is damaged"};
    return picture;
}

} // namespace tamo
