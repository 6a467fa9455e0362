/*
 * Checks lengths, positions and sizes against a pixel limit, and builds an arrow's shaft and head
 * from a line and a weight.
 */
#include "playback/objects/GeomUtil.h"

#include <cmath>

namespace tamo::GeomUtil {

namespace {

constexpr double MAX_PIXELS = 32768;

constexpr unsigned HEAD_LENGTH = 20;
constexpr unsigned HEAD_ANGLE = 40;
/// How far the shaft reaches into the head, so that no gap shows between them.
constexpr double SHAFT_OVERLAP = 3;

} // namespace

bool isSensibleLength(double length)
{
    // A NaN fails both comparisons, so it is refused without a test of its own.
    return length >= 1 && length <= MAX_PIXELS;
}

bool isSensible(QPointF position)
{
    return std::abs(position.x()) <= MAX_PIXELS && std::abs(position.y()) <= MAX_PIXELS;
}

bool isSensible(QSizeF size)
{
    return isSensibleLength(size.width()) && isSensibleLength(size.height());
}

bool isSensible(const QRectF& box)
{
    return isSensible(box.topLeft()) && isSensible(box.size());
}

Arrow arrowAlong(const QLineF& line, unsigned weight)
{
    const double headLength = HEAD_LENGTH + weight;
    // Weight 10 gives a head 30 long with an opening of 50 degrees, so 25 to each side of the
    // shaft.
    const double halfOpening = (HEAD_ANGLE + weight) % 360 / 2.0;
    const QPointF tip = line.p2();
    const auto behindTip = [&](double distance, double turn) {
        // The polar line starts at the origin, so its end is a bare offset; subtracting it steps
        // back from the tip.
        return tip - QLineF::fromPolar(distance, line.angle() + turn).p2();
    };

    const QPointF corner = behindTip(headLength, halfOpening);
    return {.shaft = {line.p1(), behindTip(headLength - SHAFT_OVERLAP, 0)},
            .head = {corner, tip, behindTip(headLength, -halfOpening), corner}};
}

} // namespace tamo::GeomUtil
