import QtQuick
import Tamo.Controls

// A click does not tick the box: its host decides, and `selected` follows.
Button {
    id: button

    property bool selected: false
    property alias fieldFontOnTouch: labelDisplay.fieldFontOnTouch

    implicitWidth: mark.width + labelDisplay.anchors.leftMargin + labelDisplay.implicitWidth
    implicitHeight: Math.max(Theme.touchHeight, labelDisplay.implicitHeight + 12)
    onClicked: forceActiveFocus()

    Picture {
        id: mark

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        opacity: button.enabled ? 1 : Theme.disabledOpacity
        source: button.selected ? "qrc:/pictures/checkBoxSelected.svg"
              : button.skinState === Button.Over || button.skinState === Button.Down ? "qrc:/pictures/checkBoxOver.svg"
              : "qrc:/pictures/checkBoxUp.svg"
    }

    Label {
        id: labelDisplay

        anchors.left: mark.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        size: 15
        color: button.enabled ? Theme.text : Theme.mutedText
        text: button.label
    }
}
