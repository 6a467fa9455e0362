#pragma once

#include <QObject>
#include <QQmlEngine>

namespace tamo {

/// The response wheel view: all that lies below the breadcrumb trail while a step is shown.
class Media : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
};

} // namespace tamo
