#pragma once

#include "views/wheel/TouchPressButton.h"

namespace tamo {

/// A row of the list that the bottom bar unfolds. A finger lights it from its press until it leaves the row,
/// and each opening of the list shows it unlit.
class BottomBarRightGroupItemButton : public tamo::TouchPressButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BottomBarRightGroupItemButton(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
};

} // namespace tamo
