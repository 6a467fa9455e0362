import QtQuick
import Tamo.Controls

RadioButton {
    id: button

    implicitWidth: mark.width + labelDisplay.anchors.leftMargin + labelDisplay.implicitWidth
    implicitHeight: Theme.touchHeight
    opacity: enabled ? 1 : Theme.disabledOpacity

    upSkin: "qrc:/pictures/radioUp.svg"
    overSkin: "qrc:/pictures/radioOver.svg"
    downSkin: "qrc:/pictures/radioDown.svg"
    disabledSkin: "qrc:/pictures/radioUp.svg"
    upSelectedSkin: "qrc:/pictures/radioSelected.svg"
    overSelectedSkin: "qrc:/pictures/radioSelected.svg"
    downSelectedSkin: "qrc:/pictures/radioSelected.svg"
    disabledSelectedSkin: "qrc:/pictures/radioSelected.svg"

    Picture {
        id: mark

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        source: button.picture
    }

    Label {
        id: labelDisplay

        anchors.left: mark.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        text: button.label
    }
}
