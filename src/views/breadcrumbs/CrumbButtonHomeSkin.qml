import QtQuick
import Tamo.Breadcrumbs
import Tamo.Controls

CrumbButton {
    id: skin

    required property CrumbButtonHome host

    x: host.x
    width: host.width
    background: "qrc:/pictures/breadcrumbsHomeRectangleUp.svg"
    labelDisplay.text: host.label
    labelDisplay.visible: labelDisplay.width > 0
    labelDisplay.anchors.leftMargin: imgHomeIcon.x + imgHomeIcon.width + 10
    labelDisplay.anchors.rightMargin: 24

    Behavior on width {
        NumberAnimation {
            duration: skin.host.animationDuration
            easing.type: Easing.InOutSine
        }
    }

    Picture {
        id: imgHomeIcon

        x: 11 - skin.x
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/pictures/breadcrumbsHomeIcon.svg"
    }
}
