#pragma once

#include "views/controls/WindowListener.h"

namespace tamo {

/// Reports every move of the mouse over its area, whatever lies above or beneath it there. It only listens:
/// the items under the mouse still hover and take its clicks, as if the tracker were not there.
class PointerTracker : public tamo::WindowListener {
    Q_OBJECT
    QML_ELEMENT

public:
    using WindowListener::WindowListener;

signals:
    /// In the tracker's own coordinates.
    void moved(QPointF position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tamo
