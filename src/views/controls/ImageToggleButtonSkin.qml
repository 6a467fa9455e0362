import QtQuick
import Tamo.Controls

ImageToggleButton {
    id: button

    implicitWidth: Math.max(21, background.implicitWidth)
    implicitHeight: Math.max(21, background.implicitHeight)

    Picture {
        id: background

        anchors.fill: parent
        source: button.picture
    }
}
