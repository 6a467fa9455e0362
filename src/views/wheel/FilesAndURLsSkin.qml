pragma ComponentBehavior: Bound
import QtQuick
import Tamo.Controls
import Tamo.Wheel

// The links and attachments of the step, in the room that the media leave beside them.
Flickable {
    id: skin

    required property FilesAndURLs host

    contentHeight: contentGroup.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: contentGroup

        objectName: "filesAndURLs"
        x: 8
        width: parent.width - 16
        spacing: 8

        Repeater {
            model: skin.host.buttons

            Button {
                id: button

                required property FileButton host

                readonly property bool isLit: skinState === Button.Down || (skinState === Button.Over && !pressed)

                width: Math.min(parent.width, host.isLink ? 180 : 172)
                height: Math.max(Theme.touchHeight, labelDisplay.implicitHeight + 16)
                label: host.fileLabel
                LayoutMirroring.enabled: SkinContext.hebrewMode
                LayoutMirroring.childrenInherit: true
                onClicked: host.click()

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.buttonRadius
                    color: button.isLit ? Theme.raisedOver : Theme.panel
                    border.color: button.skinState === Button.Down ? Theme.accent : "transparent"
                }

                Picture {
                    id: iconDisplay

                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    source: button.host.icon
                }

                // A link's caption is centred on the whole button, in a label 10 px in from either side that
                // keeps as clear of the icon's side as of the other. A file's name follows its icon.
                Label {
                    id: labelDisplay

                    readonly property real iconRoom: iconDisplay.anchors.leftMargin + iconDisplay.width + 2 - 10

                    anchors.left: button.host.isLink ? parent.left : iconDisplay.right
                    anchors.leftMargin: button.host.isLink ? 10 : 8
                    anchors.right: parent.right
                    anchors.rightMargin: button.host.isLink ? 10 : 8
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: button.host.isLink ? iconRoom : 0
                    rightPadding: leftPadding
                    horizontalAlignment: button.host.isLink ? Text.AlignHCenter : Text.AlignLeft
                    size: 12
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    text: button.label
                }
            }
        }
    }
}
