#pragma once

#include <QImage>
#include <QSvgRenderer>

namespace tamo {

/// An SVG picture that can be drawn at any size.
///
/// Where the SVG holds a rectangle with the id "stretch", only that part grows and shrinks, so that corners,
/// lines and points keep their shape. Any other picture is scaled as a whole.
class Drawing {
public:
    explicit Drawing(const QString& filePath);

    QSize naturalSize() const { return m_renderer.defaultSize(); }
    QImage render(QSizeF size, qreal pixelRatio);

private:
    QImage renderScaled(QSize pixels);
    QImage renderStretched(QSize pixels, qreal pixelRatio);

    QSvgRenderer m_renderer;
    QRectF m_stretchedPart;
    QImage m_lastScaled;
};

} // namespace tamo
