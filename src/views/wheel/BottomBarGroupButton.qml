import QtQuick
import Tamo.Controls
import Tamo.Wheel

// A side button of the bottom bar. Under the pointer, or once a finger has pressed it, it becomes a speech
// bubble that points at the wheel.
TouchPressButton {
    id: button

    property bool isLeftOfWheel: false
    property bool selected: false
    property alias icon: iconDisplay.source

    readonly property bool isDown: selected || skinState === Button.Down
    readonly property string bubble: "qrc:/pictures/barBubble" + (isLeftOfWheel ? "Left" : "Right")

    implicitHeight: Theme.touchHeight
    LayoutMirroring.enabled: !isLeftOfWheel
    LayoutMirroring.childrenInherit: true

    Picture {
        anchors.fill: parent
        source: button.isDown ? button.bubble + "Down.svg" : button.showsOverLook ? button.bubble + "Over.svg" : ""
    }

    Picture {
        id: iconDisplay

        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: button.isDown ? 1 : 0
    }

    Label {
        anchors.left: iconDisplay.right
        anchors.leftMargin: 9
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: iconDisplay.verticalCenter
        horizontalAlignment: Text.AlignLeft
        text: button.label
    }
}
