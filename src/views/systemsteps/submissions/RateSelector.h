#pragma once

#include <QObject>
#include <QQmlEngine>

namespace tamo {

/// The row of five stars. A click selects every star whose left edge lies left of the pointer.
class RateSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rating dialog holds it")
    Q_PROPERTY(int value READ value NOTIFY valueChanged)
    Q_PROPERTY(int starCount READ starCount CONSTANT)
    Q_PROPERTY(int starWidth READ starWidth CONSTANT)
    Q_PROPERTY(int gap READ gap CONSTANT)

public:
    static constexpr int STAR_COUNT = 5;
    static constexpr int STAR_WIDTH = 48;
    static constexpr int GAP = 20;

    int value() const { return m_value; }
    /// May be more than there are stars: they are all selected then.
    void setValue(int value);

    static int starCount() { return STAR_COUNT; }
    static int starWidth() { return STAR_WIDTH; }
    static int gap() { return GAP; }

    /// At this distance from the left edge of the row.
    Q_INVOKABLE void click(qreal x);

signals:
    void valueChanged();
    /// Only for clicks.
    void clicked(int value);

private:
    int m_value = 0;
};

} // namespace tamo
