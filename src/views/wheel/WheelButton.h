#pragma once

#include "views/controls/TouchPressButton.h"

namespace tamo {

/// A playback button on the wheel. It holds no playback rules: the wheel view answers its clicks.
class WheelButton : public tamo::TouchPressButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WheelButton(QQuickItem* parent = nullptr);
};

/// The playback button that holds on and goes on. A click flips `selected` before it is announced, and the
/// wheel view flips it back when it turns the click down.
class WheelToggleButton : public tamo::WheelButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)

public:
    using WheelButton::WheelButton;

    bool isSelected() const { return m_isSelected; }
    void setSelected(bool isSelected);

signals:
    void selectedChanged();

protected:
    void click() override;

private:
    bool m_isSelected = false;
};

} // namespace tamo
