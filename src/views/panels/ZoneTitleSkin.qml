import QtQuick
import Tamo.Controls
import Tamo.Panels

Item {
    id: skin

    required property ZoneTitle host
    property ZoneContainer panel
    property int inset

    width: panel.grid.tile.width
    height: panel.grid.tile.height
    onWidthChanged: if (fadeIn.running) fadeIn.restart()

    Button {
        id: button

        objectName: "tile " + skin.host.text
        anchors.fill: parent
        anchors.leftMargin: skin.inset
        anchors.rightMargin: skin.inset
        enabled: skin.host.enabled
        onClicked: skin.host.click()

        Rectangle {
            anchors.fill: parent
            radius: Theme.buttonRadius
            color: button.skinState === Button.Down ? Qt.darker(skin.panel.color2, 1.25)
                 : button.skinState === Button.Over ? skin.panel.color2 : Theme.raised
        }

        Item {
            id: iconRoom

            anchors.horizontalCenter: parent.horizontalCenter
            y: skin.panel.grid.isTight ? 8 : 18
            width: skin.panel.grid.iconRoom.width
            height: skin.panel.grid.iconRoom.height

            Bitmap {
                objectName: "image"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                height: Math.min(implicitHeight, parent.height)
                fillMode: Bitmap.Fit
                image: skin.host.image
            }
        }

        Label {
            id: zoneText

            x: 8
            y: skin.host.hasImage ? iconRoom.y + iconRoom.height : 0
            width: parent.width - 2 * x
            height: parent.height - y
            visible: skin.panel.showsLabels
            horizontalAlignment: Text.AlignHCenter
            size: skin.width < 160 ? 14 : 16
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: 20
            color: button.enabled ? Theme.text : Theme.mutedText
            text: skin.host.text

            NumberAnimation on opacity {
                id: fadeIn

                running: skin.panel.showsLabels
                from: 0
                to: 1
                duration: 250
            }
        }

        Picture {
            objectName: "check " + skin.host.text
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 4
            visible: skin.host.isChecked
            source: "qrc:/pictures/tileCheck.svg"
        }

        ToolTipArea {
            anchors.fill: parent
            text: zoneText.visible && zoneText.truncated ? zoneText.text : ""
        }
    }
}
