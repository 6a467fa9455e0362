import QtQuick
import Tamo.Controls
import Tamo.Panels

Item {
    id: skin

    required property PreviewFormObject host
    readonly property bool keyboardActivated: InputMethod.visible

    onKeyboardActivatedChanged: host.setKeyboardActivated(keyboardActivated)

    // Over a low pane the send dialog reaches down, and leaves the top bar free.
    BoundsTracker {
        width: parent.width
        height: Math.max(parent.height, 264)
        onBoundsChanged: skin.host.panel.popupParent.bounds = bounds
    }

    FormContainerSkin {
        objectName: "formPanel"
        host: skin.host.panel
        layout: skin.host.layout
        enabled: skin.host.enabled
        onRowsHeightChanged: skin.host.setRowsHeight(rowsHeight)
    }
}
