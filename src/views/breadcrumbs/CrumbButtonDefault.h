#pragma once

#include "core/Scheduler.h"
#include "views/breadcrumbs/Crumb.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace tamo {

/// One crumb of the row. It is made out of sight, behind the crumb before it.
///
/// Its glow follows the pointer: the over glow while over it, the down glow while pressed. A finger shows no
/// over glow, and a crumb of a quiz, which answers no click, neither of them; yet a mouse released over any
/// crumb leaves the over glow until it moves off.
class CrumbButtonDefault : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The trail makes it")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QUrl background READ background CONSTANT)
    Q_PROPERTY(QUrl icon READ icon CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(int depth READ depth CONSTANT)
    Q_PROPERTY(int slideDuration READ slideDuration CONSTANT)
    Q_PROPERTY(int x READ x NOTIFY xChanged)
    Q_PROPERTY(bool isClickable READ isClickable NOTIFY isLastChanged)
    Q_PROPERTY(bool takesPointer READ takesPointer NOTIFY isLastChanged)
    Q_PROPERTY(bool glowsOver READ glowsOver NOTIFY glowChanged)
    Q_PROPERTY(bool glowsDown READ glowsDown NOTIFY glowChanged)

public:
    static constexpr int WIDTH = 283;
    /// This much of a crumb lies behind the crumb before it.
    static constexpr int PADDING_LEFT = 47;
    static constexpr int SPACING = WIDTH - PADDING_LEFT;
    static constexpr Milliseconds EFFECT_DURATION{250};
    static constexpr Milliseconds GOING_TO_MORE_STEP_ANIMATION_DELAY{250};

    struct Modes {
        bool quizMode = false;
        bool hasTouch = false;
    };

    /// The index is its place in the row.
    CrumbButtonDefault(Crumb crumb, int index, Modes modes);

    CommonStructureElement* element() const { return m_crumb.element; }
    const QString& label() const { return m_crumb.label; }
    QUrl background() const;
    /// Only the crumbs of system steps have one.
    QUrl icon() const;

    static int width() { return WIDTH; }
    static int paddingLeft() { return PADDING_LEFT; }
    static int slideDuration() { return static_cast<int>(EFFECT_DURATION.count()); }
    int depth() const { return -m_index; }
    /// Where the crumb is, or is sliding to.
    int x() const { return m_index * SPACING - PADDING_LEFT - (m_isSlidIn ? 0 : WIDTH); }
    bool isSlidIn() const { return m_isSlidIn; }
    void setSlidIn(bool isSlidIn);

    /// The last crumb stands for the current step, and takes no pointer.
    void setLast(bool isLast);
    bool takesPointer() const { return !m_isLast; }
    /// No crumb of a quiz answers a click.
    bool isClickable() const { return takesPointer() && !m_modes.quizMode; }

    bool glowsOver() const { return m_glow == Glow::Over; }
    bool glowsDown() const { return m_glow == Glow::Down; }

    /// Over the crumb, and not pressed elsewhere.
    Q_INVOKABLE void setPointerOver(bool isOver);
    Q_INVOKABLE void pressPointer();
    /// A release over the crumb after a press on it.
    Q_INVOKABLE void releasePointer();

signals:
    void xChanged();
    void isLastChanged();
    void glowChanged();

private:
    enum class Glow { None, Over, Down };

    void setGlow(Glow glow);

    Crumb m_crumb;
    int m_index;
    Modes m_modes;
    bool m_isSlidIn = false;
    bool m_isLast = true;
    Glow m_glow = Glow::None;
};

} // namespace tamo
