#pragma once

#include "core/Scheduler.h"

#include <QObject>
#include <QPointF>
#include <QQmlEngine>

#include <optional>

namespace tamo {

class Device;

/// A swipe is named for the side that it brings into view, so a finger that moves to the right gives LEFT.
enum class SwipeEvent { UP, DOWN, LEFT, RIGHT };

/// Recognises a quick swipe on a touch device. Only its two ends and the time between them count.
class SwipeDetector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stage makes it")

public:
    static constexpr Milliseconds MAX_SWIPE_TIME{1000};
    /// In the window's pixels.
    static constexpr qreal MIN_SWIPE_DISTANCE = 200;

    SwipeDetector(const Scheduler& scheduler, const Device& device);

    void handleDownEvent(QPointF point);
    void handleUpEvent(QPointF point);
    void disarm() { m_touchDown.reset(); }

signals:
    void swiped(tamo::SwipeEvent swipe);

private:
    struct TouchDown {
        Milliseconds time;
        QPointF point;
    };

    const Scheduler& m_scheduler;
    const Device& m_device;
    std::optional<TouchDown> m_touchDown;
};

} // namespace tamo
