/*
 * Operates a window the way a user does, with mouse or finger and keys, and reports what can be
 * seen in it. Scheduler time moves on only in wait(), which takes the skins' animations along, so
 * a test decides how far they get. Gestures settle the window after each event and queries settle
 * it before they look, so neither works on an outdated layout.
 */
#include "support/views/ScreenDriver.h"

#include "support/core/RealTime.h"

#include <QAnimationDriver>
#include <QDir>
#include <QTest>

#include <algorithm>
#include <stdexcept>

using namespace std::chrono_literals;

namespace tamo {

namespace {

constexpr Milliseconds FRAME = 20ms;

QString textOf(const QQuickItem& item)
{
    // These classes are private to Qt and so are asked for by name; inherits() also accepts types
    // derived from them.
    const bool drawsText =
        item.inherits("QQuickText") || item.inherits("QQuickTextEdit") || item.inherits("QQuickTextInput");
    return drawsText ? item.property("text").toString() : QString();
}

QRectF sceneBounds(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
}

/// Collects the items that are neither hidden, transparent nor clipped away, from back to front.
void collectVisible(QQuickItem& item, QRectF view, QList<QQuickItem*>& items)
{
    // Returning here leaves out the children too, since a transparent parent hides them although
    // their own opacity may be 1.
    if (!item.isVisible() || qFuzzyIsNull(item.opacity()))
        return;
    // An item out of view is left out, but its children are still visited, as they may lie outside
    // its bounds.
    if (view.intersects(sceneBounds(item)))
        items.append(&item);
    // The view is a copy, so the clip narrows it for this item's children and not for its
    // siblings.
    if (item.clip())
        view &= sceneBounds(item);

    QList<QQuickItem*> children = item.childItems();
    // The sort has to be stable: children with equal z are painted in their order in the parent.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collectVisible(*child, view, items);
}

QList<QQuickItem*> visibleItems(const QQuickWindow& window)
{
    QList<QQuickItem*> items;
    collectVisible(*window.contentItem(), QRectF({}, window.size()), items);
    return items;
}

} // namespace

/// Runs the skins' animations by the manual scheduler's time.
class ScreenDriver::AnimationClock final : public QAnimationDriver {
public:
    explicit AnimationClock(const Scheduler& scheduler)
        : m_scheduler(scheduler)
    {
        // Replaces Qt's own driver, so animations stand still until wait() advances this one.
        install();
    }

    qint64 elapsed() const override { return (m_scheduler.elapsed() - m_start).count(); }

private:
    void start() override
    {
        // Noted before the base class starts, so that elapsed() counts from 0 in each run of the
        // driver.
        m_start = m_scheduler.elapsed();
        QAnimationDriver::start();
    }

    const Scheduler& m_scheduler;
    Milliseconds m_start{0};
};

// A null touch device stands for the mouse; the gestures choose their kind of event by it.
ScreenDriver::ScreenDriver(QQuickWindow& window, ManualScheduler& scheduler, Pointer pointer)
    : m_window(window)
    , m_scheduler(scheduler)
    , m_animationClock(std::make_unique<AnimationClock>(scheduler))
    , m_touchScreen(pointer == Pointer::Finger ? QTest::createTouchDevice() : nullptr)
{
    if (!waitUntil([&] { return window.isExposed(); }))
        throw std::runtime_error("The window did not appear");
    window.requestActivate();
}

// Defined here because the unique_ptr needs the complete AnimationClock to delete it.
ScreenDriver::~ScreenDriver() = default;

void ScreenDriver::wait(Milliseconds duration)
{
    settle();
    // Goes in frames so that timers and animations take turns as they would on screen: 50 ms pass
    // as 20, 20 and 10.
    for (; duration > 0ms; duration -= FRAME) {
        m_scheduler.advance(std::min(duration, FRAME));
        if (m_animationClock->isRunning())
            m_animationClock->advance();
        QCoreApplication::sendPostedEvents();
        // Deferred deletions can be held back by the plain call above, so they are asked for by
        // type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    settle();
}

bool ScreenDriver::waitFor(const std::function<bool()>& condition, Milliseconds limit)
{
    // The condition is checked before the limit, so it is tried at least once and again after the
    // last stride. A limit of 250 ms that is never met takes three strides, 300 ms.
    constexpr Milliseconds STRIDE = 5 * FRAME;
    for (; !condition(); limit -= STRIDE) {
        if (limit <= 0ms)
            return false;
        wait(STRIDE);
    }
    return true;
}

void ScreenDriver::settle()
{
    // Skins are laid out when a frame is drawn, and what they then report to their hosts may need another.
    for (int round = 0; round < 2; ++round) {
        m_scheduler.runDeferred();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Sent straight to the window, the request does not wait for the display's next refresh.
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&m_window, &frame);
    }
}

QQuickItem* ScreenDriver::find(const QString& name)
{
    settle();
    const QList<QQuickItem*> items = visibleItems(m_window);
    // Searches from front to back, so of two items with the same text the one on top is found,
    // such as the button of a dialog over the page.
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const QQuickItem* item) {
        return item->objectName() == name || textOf(*item) == name;
    });
    return found == items.rend() ? nullptr : *found;
}

QQuickItem& ScreenDriver::item(const QString& name)
{
    if (QQuickItem* found = find(name))
        return *found;
    throw std::runtime_error(
        ("\"" + name + "\" is not on screen, only: " + texts().join(" | ")).toStdString());
}

QStringList ScreenDriver::texts()
{
    settle();
    QStringList texts;
    for (const QQuickItem* item : visibleItems(m_window))
        texts.append(textOf(*item));
    // Items that draw no text gave an empty string, which goes out here.
    texts.removeAll(QString());
    return texts;
}

QList<QQuickItem*> ScreenDriver::items()
{
    settle();
    return visibleItems(m_window);
}

QRectF ScreenDriver::bounds(const QString& name)
{
    return sceneBounds(item(name));
}

// The content height covers all lines, so the editor should hold just one. A padding of 4 and a
// height of 18 give 22 in the editor, which is then mapped into the named item.
qreal ScreenDriver::firstLineBottom(const QString& name)
{
    const QQuickItem& box = item(name);
    const auto editors = box.findChildren<QQuickItem*>();
    const auto editor = std::ranges::find_if(
        editors, [](const QQuickItem* child) { return child->inherits("QQuickTextEdit"); });
    if (editor == editors.end())
        throw std::runtime_error(name.toStdString() + " has no editor");
    const qreal bottom =
        (*editor)->property("topPadding").toReal() + (*editor)->property("contentHeight").toReal();
    return (*editor)->mapToItem(&box, {0, bottom}).y();
}

void ScreenDriver::press(QPointF point)
{
    // A finger must not go through moveTo(), which would report a move before the finger is down.
    // The mouse does move there first, so that the item under it is hovered when the button goes
    // down.
    if (m_touchScreen) {
        m_pointerPosition = point.toPoint();
        // The touch sequence is sent when the temporary is destroyed, so each statement makes one
        // event.
        QTest::touchEvent(&m_window, m_touchScreen.get()).press(0, m_pointerPosition);
    } else {
        moveTo(point);
        QTest::mousePress(&m_window, Qt::LeftButton, {}, m_pointerPosition);
    }
    settle();
}

void ScreenDriver::moveTo(QPointF point)
{
    m_pointerPosition = point.toPoint();
    if (m_touchScreen)
        QTest::touchEvent(&m_window, m_touchScreen.get()).move(0, m_pointerPosition);
    else
        QTest::mouseMove(&m_window, m_pointerPosition);
    settle();
}

void ScreenDriver::release()
{
    // Lets go at the last position that press() or moveTo() noted.
    if (m_touchScreen)
        QTest::touchEvent(&m_window, m_touchScreen.get()).release(0, m_pointerPosition);
    else
        QTest::mouseRelease(&m_window, Qt::LeftButton, {}, m_pointerPosition);
    settle();
}

void ScreenDriver::click(QPointF point)
{
    press(point);
    release();
}

void ScreenDriver::drag(QPointF from, QPointF to)
{
    constexpr int MOVES = 6;
    press(from);
    // Moves in even steps, so that the target sees a movement under way: from 0 to 60 it passes
    // 10, 20, 30, 40 and 50, and the last move lands exactly on the end.
    for (int move = 1; move <= MOVES; ++move)
        moveTo(from + (to - from) * move / MOVES);
    release();
}

// Needs the first finger to be down from press(). Its noted position is not changed, so a later
// release() lifts it where it rests.
void ScreenDriver::dragSecondFinger(QPointF from, QPointF to)
{
    if (!m_touchScreen)
        throw std::logic_error("A mouse has no second finger");
    // Each touch event tells of every finger that is down; the first one rests where it is.
    constexpr int FIRST = 0;
    constexpr int SECOND = 1;
    QTest::touchEvent(&m_window, m_touchScreen.get())
        .move(FIRST, m_pointerPosition)
        .press(SECOND, from.toPoint());
    settle();
    QTest::touchEvent(&m_window, m_touchScreen.get())
        .move(FIRST, m_pointerPosition)
        .move(SECOND, to.toPoint());
    settle();
    QTest::touchEvent(&m_window, m_touchScreen.get())
        .move(FIRST, m_pointerPosition)
        .release(SECOND, to.toPoint());
    settle();
}

void ScreenDriver::type(const QString& text)
{
    for (const QChar character : text) {
        // The character travels as the event's text, so its key can stay unknown; a line break is
        // sent as the Return key.
        const Qt::Key key = character == u'\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &m_window, key, character, {});
    }
    settle();
}

void ScreenDriver::pressKey(Qt::Key key)
{
    QTest::keyClick(&m_window, key);
    settle();
}

void ScreenDriver::resize(QSize size)
{
    // Leaves a maximised or full-screen state first, as the window system sets the size in those.
    m_window.setWindowState(Qt::WindowNoState);
    m_window.resize(size);
    // The new size may reach the content only after the window system has answered, so the layout
    // is not touched before that.
    if (!waitUntil([&] { return m_window.contentItem()->size() == size; }))
        throw std::runtime_error("The window did not take its new size");
    settle();
}

QImage ScreenDriver::grab()
{
    settle();
    return m_window.grabWindow();
}

void ScreenDriver::saveScreenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("TAMO_SCREENSHOTS");
    // Without the variable nothing is grabbed, and the window is not settled either.
    if (!folder.isEmpty() && QDir().mkpath(folder))
        grab().save(QDir(folder).filePath(name + ".png"));
}

} // namespace tamo
