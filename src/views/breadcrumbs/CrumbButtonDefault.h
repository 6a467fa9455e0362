#pragma once

#include "core/Scheduler.h"
#include "views/breadcrumbs/Crumb.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace tamo {

/// One crumb of the row. It is made out of sight, behind the crumb before it.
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
    Q_PROPERTY(bool isClickable READ isClickable NOTIFY isClickableChanged)

public:
    static constexpr int WIDTH = 283;
    /// This much of a crumb lies behind the crumb before it.
    static constexpr int PADDING_LEFT = 47;
    static constexpr int SPACING = WIDTH - PADDING_LEFT;
    static constexpr Milliseconds EFFECT_DURATION{250};
    static constexpr Milliseconds GOING_TO_MORE_STEP_ANIMATION_DELAY{250};

    /// The index is its place in the row.
    CrumbButtonDefault(Crumb crumb, int index);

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

    bool isClickable() const { return m_isClickable; }
    void setClickable(bool isClickable);

signals:
    void xChanged();
    void isClickableChanged();

private:
    Crumb m_crumb;
    int m_index;
    bool m_isSlidIn = false;
    bool m_isClickable = false;
};

} // namespace tamo
