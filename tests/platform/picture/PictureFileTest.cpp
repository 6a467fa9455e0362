/*
 * Checks that checkPicture() and decodePicture() accept and refuse the same bytes, and that
 * decoded images come in one of two pixel formats, with or without alpha. The size limits are
 * tested with tiny files that claim large dimensions, so no test needs a large picture.
 */
#include "platform/picture/PictureFile.h"

#include "support/platform/MediaBytes.h"

#include <QtEndian>

#include <gmock/gmock.h>

#include <utility>

namespace tamo {
namespace {

/// A small file whose header claims a size.
QByteArray claiming(int width, int height)
{
    QByteArray bytes = pictureBytes({1, 1}, Qt::red, "bmp");
    // A BMP header holds its width at byte 18 and its height at byte 22, as 32-bit little-endian
    // numbers.
    qToLittleEndian(width, bytes.data() + 18);
    qToLittleEndian(height, bytes.data() + 22);
    return bytes;
}

TEST(PictureFile, DecodesTheRasterFormatsReadyForDrawing)
{
    const QByteArray redGif =
        QByteArray::fromHex("47494638396101000100800000ff00000000002c00000000010001000002024401003b");
    for (const QByteArray& bytes : {pictureBytes({1, 1}), pictureBytes({1, 1}, Qt::red, "jpeg"),
                                    pictureBytes({1, 1}, Qt::red, "bmp"), redGif}) {
        SCOPED_TRACE(bytes.left(4).toStdString());
        EXPECT_TRUE(checkPicture(bytes));
        const Result<QImage> picture = decodePicture(bytes);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->format(), QImage::Format_RGB32);
        // JPEG is lossy, so its red may come back slightly below 255.
        EXPECT_GT(picture->pixelColor(0, 0).red(), 250);
    }
    EXPECT_EQ(decodePicture(pictureBytes({1, 1}, Qt::transparent))->format(),
              QImage::Format_ARGB32_Premultiplied);
}

TEST(PictureFile, RefusesWhatIsNoRasterPictureOrTooLarge)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "not a picture"},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='5' height='5'/>", "not a picture"},
        {pictureBytes({1, 1}, Qt::red, "xpm"), "not a picture"},
        {pictureBytes({1, 1}).left(12), "not a picture"},
        {claiming(16000, 16000), "too large"},
        {claiming(20000, 1), "too large"},
    };
    // 20000 x 1 has few pixels, so one long side is enough for a refusal.
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(bytes.left(30).toStdString());
        const Result<> checked = checkPicture(bytes);
        ASSERT_FALSE(checked);
        EXPECT_THAT(checked.error().text.toStdString(), testing::HasSubstr(reason));
        EXPECT_FALSE(decodePicture(bytes));
    }
    // Just the check is run, since the file holds the pixels of a 1 x 1 picture.
    EXPECT_TRUE(checkPicture(claiming(6000, 4000)));
}

TEST(PictureFile, FailsOnPixelsThatAreCutOff)
{
    // The first half still has its header, so the failure has to come from decoding the pixels.
    const QByteArray whole = pictureBytes({500, 500});
    EXPECT_FALSE(decodePicture(whole.left(whole.size() / 2)));
}

} // namespace
} // namespace tamo
