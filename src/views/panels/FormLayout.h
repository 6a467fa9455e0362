#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QRect>

namespace tamo {

/// Where a form panel stands on the media pane, and its parts within it, as seen from left to right.
struct FormLayout {
    Q_GADGET
    QML_VALUE_TYPE(formLayout)
    Q_PROPERTY(QRect panel MEMBER panel)
    Q_PROPERTY(QRect title MEMBER title)
    Q_PROPERTY(QRect rows MEMBER rows)
    Q_PROPERTY(QRect buttons MEMBER buttons)
    Q_PROPERTY(bool isCollapsed READ isCollapsed)
    Q_PROPERTY(bool isSideBySide MEMBER isSideBySide)

public:
    QRect panel;
    QRect title;
    QRect rows;
    QRect buttons;
    /// The title and the buttons stand in a column beside the rows, which is how a form fits a low pane.
    bool isSideBySide = false;

    /// Only the title shows, for want of rows or of room for them.
    bool isCollapsed() const { return rows.isEmpty(); }
    bool operator==(const FormLayout&) const = default;
};

/// The rows scroll where the pane has less room than their height.
FormLayout layoutForm(QSize pane, int rowsHeight);

} // namespace tamo
