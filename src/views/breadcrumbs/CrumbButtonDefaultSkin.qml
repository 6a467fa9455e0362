import QtQuick
import Tamo.Breadcrumbs
import Tamo.Controls

CrumbButton {
    id: skin

    required property CrumbButtonDefault host

    x: host.x
    z: host.depth
    width: host.width
    glowsOver: host.glowsOver
    glowsDown: host.glowsDown
    background: host.background
    labelDisplay.text: host.label
    labelDisplay.anchors.leftMargin: host.paddingLeft + 12
    labelDisplay.anchors.rightMargin: imgIcon.width > 0 ? width - imgIcon.x + 9 : 24

    onIsPointerOverChanged: skin.host.setPointerOver(skin.isPointerOver)
    onPressBegan: skin.host.pressPointer()
    onClicked: skin.host.releasePointer()

    Behavior on x {
        NumberAnimation {
            duration: skin.host.slideDuration
            easing.type: Easing.InOutSine
        }
    }

    Picture {
        id: imgIcon

        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        source: skin.host.icon
    }
}
