#pragma once

#include <QImage>
#include <QQuickItem>

namespace tamo {

/// Lets qmllint know the type of the properties that carry images.
struct ImageForeign {
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_ANONYMOUS
};

/// Shows a decoded image: a guide's picture or a video's frame. Its implicit size is the image's own.
class Bitmap : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)

public:
    /// Fit and Crop keep the image's proportions: the first shows all of it, the second covers the item.
    enum class FillMode { Stretch, Fit, Crop };
    Q_ENUM(FillMode)

    explicit Bitmap(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);

    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode fillMode);

signals:
    void imageChanged();
    void fillModeChanged();

protected:
    /// Shows the image without taking its size.
    void display(const QImage& image);

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    QImage m_image;
    FillMode m_fillMode = FillMode::Stretch;
    bool m_isTextureStale = false;
};

} // namespace tamo
