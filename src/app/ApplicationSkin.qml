import QtQuick
import Tamo.Controls
import Tamo.Dialogs
import Tamo.Window

Item {
    id: skin

    required property PlayerWindow playerWindow
    required property PopupsController popups
    required property ToolTip toolTip

    WindowSkin {
        host: skin.playerWindow
    }

    PopupLayerSkin {
        anchors.fill: parent
        host: skin.popups
    }

    ToolTipSkin {
        anchors.fill: parent
        host: skin.toolTip
    }
}
