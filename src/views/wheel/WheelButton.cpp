/*
 * Lights a button on press, and flips a toggle's selection before the click goes on to the base
 * class.
 */
#include "views/wheel/WheelButton.h"

#include "core/Assign.h"

namespace tamo {

WheelButton::WheelButton(QQuickItem* parent)
    : TouchPressButton(parent)
{
    setLightsOnPress(true);
}

void WheelToggleButton::setSelected(bool isSelected)
{
    if (assign(m_isSelected, isSelected))
        emit selectedChanged();
}

void WheelToggleButton::click()
{
    setSelected(!m_isSelected);
    WheelButton::click();
}

} // namespace tamo
