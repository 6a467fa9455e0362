import QtQuick
import Tamo.Controls

ImageButton {
    id: button

    readonly property alias buttonLabel: buttonLabel
    property color labelColor: Theme.text
    property alias textAlign: buttonLabel.horizontalAlignment
    property alias hebrewMode: buttonLabel.hebrewMode
    property real xOffset: 0
    property real labelPadding: 16

    implicitWidth: Math.max(21, background.implicitWidth, label ? buttonLabel.implicitWidth + 2 * labelPadding : 0)
    implicitHeight: Math.max(21, background.implicitHeight)

    Picture {
        id: background

        anchors.fill: parent
        source: button.picture
    }

    Label {
        id: buttonLabel

        anchors.fill: parent
        anchors.leftMargin: button.labelPadding + button.xOffset
        anchors.rightMargin: button.labelPadding
        horizontalAlignment: Text.AlignHCenter
        color: button.enabled ? button.labelColor : Theme.disabledText
        text: button.label
    }
}
