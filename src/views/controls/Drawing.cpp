/*
 * Renders an SVG into an image of whole device pixels. A picture without a stretchable part is
 * drawn straight at the wanted size. Otherwise it is drawn at its natural size and copied in nine
 * cells, of which the corners keep their size while there is room.
 */
#include "views/controls/Drawing.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace tamo {

namespace {

/// The limits of the three bands along one axis: the fixed start, the stretched middle and the fixed end.
using Bands = std::array<int, 4>;

// Fits the bands to a new length, giving the middle whatever the ends leave. Bands {0, 10, 30, 50}
// at length 100 become {0, 10, 80, 100}.
Bands stretch(const Bands& bands, int length)
{
    const int start = bands[1];
    const int end = bands[3] - bands[2];
    if (start + end <= length)
        return {0, start, length - end, length};

    // With too little room the middle vanishes and the ends shrink in proportion: the same bands
    // at length 15 give {0, 5, 5, 15}. The divisor is above zero here, since it exceeds a length
    // that is not negative.
    const int joint = length * start / (start + end);
    return {0, joint, joint, length};
}

QRect cell(const Bands& columns, int column, const Bands& rows, int row)
{
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

QImage transparentImage(QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

Drawing::Drawing(const QString& filePath)
    : m_renderer(filePath)
{
    const QString id = QStringLiteral("stretch");
    if (m_renderer.elementExists(id))
        m_stretchedPart = m_renderer.boundsOnElement(id);
}

QImage Drawing::render(QSizeF size, qreal pixelRatio)
{
    const QSize pixels = (size * pixelRatio).toSize();
    if (pixels.isEmpty())
        return {};
    return m_stretchedPart.isEmpty() ? renderScaled(pixels) : renderStretched(pixels, pixelRatio);
}

QImage Drawing::renderScaled(QSize pixels)
{
    // Keeps the last rendering. For a stretched picture that is the natural one, so resizing at
    // the same pixel ratio does not run the SVG renderer again.
    if (m_lastScaled.size() != pixels) {
        m_lastScaled = transparentImage(pixels);
        QPainter painter(&m_lastScaled);
        m_renderer.render(&painter);
    }
    return m_lastScaled;
}

QImage Drawing::renderStretched(QSize pixels, qreal pixelRatio)
{
    const QImage natural = renderScaled(naturalSize() * pixelRatio);
    const QPoint first = (m_stretchedPart.topLeft() * pixelRatio).toPoint();
    const QPoint last = (m_stretchedPart.bottomRight() * pixelRatio).toPoint();
    const Bands sourceColumns{0, first.x(), last.x(), natural.width()};
    const Bands sourceRows{0, first.y(), last.y(), natural.height()};
    const Bands columns = stretch(sourceColumns, pixels.width());
    const Bands rows = stretch(sourceRows, pixels.height());

    QImage image = transparentImage(pixels);
    QPainter painter(&image);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect source = cell(sourceColumns, column, sourceRows, row);
            const QRect target = cell(columns, column, rows, row);
            // Cells can be empty, such as the middle ones once the ends have met.
            if (!source.isEmpty() && !target.isEmpty())
                painter.drawImage(target, natural, source);
        }
    }
    return image;
}

} // namespace tamo
