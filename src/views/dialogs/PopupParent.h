#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QRectF>

namespace tamo {

/// A view over which dialogs can be centred. The view's skin keeps `bounds` up to date with a BoundsTracker.
class PopupParent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The view's host holds it")
    Q_PROPERTY(QRectF bounds MEMBER m_bounds NOTIFY boundsChanged)

signals:
    void boundsChanged();

private:
    QRectF m_bounds;
};

} // namespace tamo
