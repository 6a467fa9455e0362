#include "views/wheel/BottomBarRightGroupItemButton.h"

namespace tamo {

BottomBarRightGroupItemButton::BottomBarRightGroupItemButton(QQuickItem* parent)
    : TouchPressButton(parent)
{
    connect(this, &TouchPressButton::touchPressed, this, [this] { setHasBeenClickedMultitouch(true); });
}

/// The finger that tapped the row was lifted on it, and the list closed under it.
void BottomBarRightGroupItemButton::itemChange(ItemChange change, const ItemChangeData& value)
{
    TouchPressButton::itemChange(change, value);
    if (change == ItemVisibleHasChanged && !value.boolValue)
        setHasBeenClickedMultitouch(false);
}

} // namespace tamo
