import QtQuick
import Tamo.Controls
import Tamo.Wheel

// A row of the list that the bottom bar unfolds. A finger lights it from its press until it leaves the row,
// and each opening of the list shows it unlit.
TouchPressButton {
    id: button

    property alias icon: iconDisplay.source

    width: parent.width
    height: 40
    lightsOnPress: true
    isOpen: parent.visible
    LayoutMirroring.enabled: SkinContext.hebrewMode
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 1
        radius: Theme.buttonRadius
        color: button.showsOverLook ? Theme.accentShade : Theme.raised
        border.color: button.showsOverLook ? Theme.accent : Theme.line
    }

    Picture {
        id: iconDisplay

        anchors.left: parent.left
        anchors.leftMargin: 11
        anchors.verticalCenter: parent.verticalCenter
    }

    Label {
        anchors.left: iconDisplay.right
        anchors.leftMargin: 9
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        text: button.label
    }
}
