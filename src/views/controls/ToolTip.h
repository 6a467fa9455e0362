#pragma once

#include "core/Timer.h"

#include <QObject>
#include <QPointF>
#include <QQmlEngine>

namespace tamo {

/// The player's one tooltip. It appears when the pointer has rested on something that has a text for it.
class ToolTip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The skin context holds it")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QPointF position MEMBER m_position NOTIFY changed)

public:
    static constexpr Milliseconds SHOW_DELAY{500};

    explicit ToolTip(Scheduler& scheduler);

    bool isShown() const { return !m_text.isEmpty() && !m_delay.isRunning(); }

    /// Offers a text at a place in the window until the subscription ends or another is offered.
    Subscription offer(const QString& text, QPointF position);

signals:
    void changed();

private:
    QString m_text;
    QPointF m_position;
    int m_offerCount = 0;
    Timer m_delay;
};

} // namespace tamo
