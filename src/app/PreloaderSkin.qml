import QtQuick
import Tamo.App
import Tamo.Controls

Rectangle {
    id: skin

    required property Preloader host

    visible: host.showing
    color: Theme.ink

    Rectangle {
        x: skin.host.panel.x
        y: skin.host.panel.y
        width: skin.host.panel.width
        height: skin.host.panel.height
        radius: Theme.panelRadius
        color: Theme.panel

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            source: "qrc:/pictures/logo.svg"
        }

        Rectangle {
            id: progress

            x: 40
            y: 184
            width: parent.width - 2 * x
            height: 8
            radius: 4
            color: Theme.ink

            Rectangle {
                width: parent.width * skin.host.fill
                height: parent.height
                radius: progress.radius
                color: Theme.accent
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: progress.bottom
            anchors.topMargin: 18
            color: Theme.mutedText
            text: skin.host.preloaderText
        }
    }
}
