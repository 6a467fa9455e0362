#pragma once

#include "views/controls/Bitmap.h"

#include <QUrl>

namespace tamo {

/// Shows an embedded drawing, sharp at any size and density. The empty address shows nothing.
class Picture : public tamo::Bitmap {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)

public:
    using Bitmap::Bitmap;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);

signals:
    void sourceChanged();

protected:
    void classBegin() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    QUrl m_source;
};

} // namespace tamo
