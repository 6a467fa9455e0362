/*
 * Draws an image as one textured scene graph node. Setters store the new state and call update; Qt
 * Quick then calls updatePaintNode, which makes a texture only if the image changed or the node is
 * new, and sets the rectangles each time it draws.
 */
#include "views/controls/Bitmap.h"

#include "core/Assign.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace tamo {

namespace {

/// The largest rectangle of the given proportions in the middle of an area.
QRectF fitted(QSizeF proportions, const QRectF& area)
{
    QRectF rectangle({}, proportions.scaled(area.size(), Qt::KeepAspectRatio));
    rectangle.moveCenter(area.center());
    return rectangle;
}

} // namespace

Bitmap::Bitmap(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick never calls updatePaintNode.
    setFlag(ItemHasContents);
}

void Bitmap::setImage(const QImage& image)
{
    display(image);
    setImplicitSize(image.width(), image.height());
}

void Bitmap::display(const QImage& image)
{
    // Comparing the images themselves would compare every pixel.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    m_isTextureStale = true;
    update();
    emit imageChanged();
}

void Bitmap::setFillMode(FillMode fillMode)
{
    if (!assign(m_fillMode, fillMode))
        return;
    update();
    emit fillModeChanged();
}

void Bitmap::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* Bitmap::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (m_image.isNull() || size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }

    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    // The exchange stands first so that the flag is cleared for a new node as well.
    if (std::exchange(m_isTextureStale, false) || !oldNode) {
        node->setTexture(window()->createTextureFromImage(m_image));
        // The node then deletes the texture when it gets another or goes away.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(m_fillMode == FillMode::Fit ? fitted(m_image.size(), boundingRect()) : boundingRect());

    // The graphics card may hold a very large image at a smaller size.
    const QRectF whole({}, node->texture()->textureSize());
    // Crop narrows the source instead of the target: a 100 by 100 item shows the middle 200 by 200
    // of a 400 by 200 texture.
    node->setSourceRect(m_fillMode == FillMode::Crop ? fitted(size(), whole) : whole);
    return node;
}

} // namespace tamo
