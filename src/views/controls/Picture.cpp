/*
 * Redraws an SVG as a bitmap when its source, size or pixel ratio changes. These changes only
 * request a polish, so several before the next frame cost one rendering, done in updatePolish().
 */
#include "views/controls/Picture.h"

#include "core/Assign.h"
#include "views/controls/SkinContext.h"

namespace tamo {

void Picture::setSource(const QUrl& source)
{
    if (!assign(m_source, source))
        return;
    const QSize natural =
        source.isEmpty() ? QSize(0, 0) : SkinContext::of(*this).drawing(source).naturalSize();
    setImplicitSize(natural.width(), natural.height());
    // Needed besides the size change: a new source with the same natural size leaves the geometry
    // alone.
    polish();
    emit sourceChanged();
}

void Picture::classBegin()
{
    Bitmap::classBegin();
    connect(&SkinContext::of(*this), &SkinContext::pixelRatioChanged, this, &Picture::polish);
}

void Picture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Bitmap::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the bitmap.
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void Picture::updatePolish()
{
    // A skin that is on its way out has lost its engine.
    if (!qmlEngine(this))
        return;
    SkinContext& context = SkinContext::of(*this);
    display(m_source.isEmpty() ? QImage() : context.drawing(m_source).render(size(), context.pixelRatio()));
}

} // namespace tamo
