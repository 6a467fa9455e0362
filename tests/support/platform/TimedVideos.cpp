/*
 * Finds the test videos on disk and reads a frame's time back from its picture, where eight light
 * or dark bars spell the frame number in binary.
 */
#include "support/platform/TimedVideos.h"

#include <QFile>

namespace tamo::TimedVideos {

QUrl url(const QString& name)
{
    return QUrl::fromLocalFile(QStringLiteral(TAMO_TEST_VIDEOS "/") + name);
}

QByteArray bytes(const QString& name)
{
    QFile file(url(name).toLocalFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<Milliseconds> timeShownBy(const QImage& frame)
{
    if (frame.isNull())
        return std::nullopt;

    constexpr int BARS = 8;
    int number = 0;
    for (int bar = 0; bar < BARS; ++bar) {
        // Samples the middle of each bar, at 20, 60, 100 and so on for a width of 320. The
        // leftmost bar is the lowest bit: with only the first and third light the number is 5,
        // hence 200 ms.
        const int middle = frame.width() * (2 * bar + 1) / (2 * BARS);
        if (qGray(frame.pixel(middle, frame.height() / 2)) > 127)
            number |= 1 << bar;
    }
    return number * FRAME_TIME;
}

} // namespace tamo::TimedVideos
