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

        // Above the label, in the room that the tallest icon of the panel takes.
        Item {
            id: iconRoom

            y: skin.panel.grid.topAndBottomMargin
            width: parent.width
            height: zoneText.y - y

            // An icon keeps its own size. Only a pane too narrow for it makes it smaller.
            Bitmap {
                objectName: "image"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                height: width * implicitHeight / Math.max(1, implicitWidth)
                fillMode: Bitmap.Fit
                image: skin.host.image
            }
        }

        Label {
            id: zoneText

            x: 8
            y: parent.height - skin.panel.grid.topAndBottomMargin - height
            width: parent.width - 2 * x
            height: skin.panel.grid.labelHeight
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
