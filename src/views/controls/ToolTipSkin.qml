import QtQuick
import Tamo.Controls

// Covers the window, and keeps the tip inside it.
Item {
    id: skin

    required property ToolTip host

    Rectangle {
        readonly property real below: skin.host.position.y + 24

        x: Math.max(4, Math.min(skin.host.position.x, skin.width - width - 4))
        y: below + height < skin.height ? below : skin.host.position.y - height - 8
        width: tip.width
        height: tip.height
        visible: skin.host.shown
        radius: Theme.fieldRadius
        color: Theme.ink
        border.color: Theme.line

        Label {
            id: tip

            width: Math.min(implicitWidth, 420)
            padding: 10
            size: 14
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            text: skin.host.text
        }
    }
}
