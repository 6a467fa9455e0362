/*
 * Keeps the home crumb's label and state for QML. Its width follows from m_isExpanded, so
 * isExpandedChanged announces both.
 */
#pragma once

#include "core/Scheduler.h"

#include <QObject>
#include <QQmlEngine>

namespace tamo {

/// The crumb at the start of the bar. Expanded, it shows the guide's name.
class CrumbButtonHome : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The trail makes it")
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY isExpandedChanged)
    Q_PROPERTY(int width READ width NOTIFY isExpandedChanged)
    Q_PROPERTY(int x READ x CONSTANT)
    Q_PROPERTY(int animationDuration READ animationDuration CONSTANT)

public:
    // With LEFT, the right edge lies at -20 + 544 = 524 expanded and at -20 + 76 = 56 collapsed;
    // Breadcrumbs::overflow counts the row from there.
    static constexpr int WIDTH_EXPANDED = 544;
    static constexpr int WIDTH_COLLAPSED = 76;
    /// It begins outside the bar.
    static constexpr int LEFT = -20;
    // The planner gives the collapse and expand moves this same time, so the next move starts when
    // the animation is due to end.
    static constexpr Milliseconds ANIMATION_DURATION{250};

    const QString& label() const { return m_label; }
    void setLabel(const QString& label);
    bool isExpanded() const { return m_isExpanded; }
    void setExpanded(bool isExpanded);

    int width() const { return m_isExpanded ? WIDTH_EXPANDED : WIDTH_COLLAPSED; }
    static int x() { return LEFT; }
    static int animationDuration() { return static_cast<int>(ANIMATION_DURATION.count()); }

signals:
    void labelChanged();
    void isExpandedChanged();

private:
    QString m_label;
    bool m_isExpanded = true;
};

} // namespace tamo
