#pragma once

#include "support/core/ManualScheduler.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <functional>
#include <memory>

namespace tamo {

/// Uses a window as a person would: it finds what is on screen, and sends real mouse, touch and key events.
///
/// Time passes only in wait() and waitFor(), for the scheduler and the skins' animations alike. Things are
/// named by the text that they show or by their object name; asking for one that is not there fails the test.
class ScreenDriver {
public:
    enum class Pointer { Mouse, Finger };

    ScreenDriver(QQuickWindow& window, ManualScheduler& scheduler, Pointer pointer);
    ~ScreenDriver();

    void wait(Milliseconds duration);
    /// Lets time pass until the condition holds, and gives false when the limit is reached first.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition,
                               Milliseconds limit = std::chrono::minutes(2));
    /// Delivers what is pending and lays the skins out, without letting time pass.
    void settle();

    /// The topmost visible item of that name, or null.
    QQuickItem* find(const QString& name);
    QQuickItem& item(const QString& name);
    bool shows(const QString& name) { return find(name) != nullptr; }
    /// All visible texts, from back to front.
    QStringList texts();
    /// All visible items, from back to front.
    QList<QQuickItem*> items();
    /// In the window's coordinates, as are all points here.
    QRectF bounds(const QString& name);
    /// How far down the text box that is named so its first line ends. Throws for a box without an editor.
    qreal firstLineBottom(const QString& name);

    void press(QPointF point);
    void moveTo(QPointF point);
    void release();
    void click(QPointF point);
    void click(const QString& name) { click(bounds(name).center()); }
    void drag(QPointF from, QPointF to);
    /// While the finger of press() stays down, a second one drags and lifts.
    void dragSecondFinger(QPointF from, QPointF to);
    void type(const QString& text);
    void pressKey(Qt::Key key);
    void resize(QSize size);

    QImage grab();
    /// Saves "<name>.png" in the folder that TAMO_SCREENSHOTS names, if it names one.
    void saveScreenshot(const QString& name);

private:
    class AnimationClock;

    QQuickWindow& m_window;
    ManualScheduler& m_scheduler;
    std::unique_ptr<AnimationClock> m_animationClock;
    std::unique_ptr<QPointingDevice> m_touchScreen;
    QPoint m_pointerPosition;
};

} // namespace tamo
