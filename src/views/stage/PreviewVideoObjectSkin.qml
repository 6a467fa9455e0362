import QtQuick
import Tamo.Controls
import Tamo.Stage

Item {
    id: skin

    required property PreviewVideoObject host
    readonly property VideoControls controls: host.tamoVideo.controls

    visible: host.visible

    // The frames are drawn in the screen's pixels.
    Binding {
        target: skin.host
        property: "pixelRatio"
        value: SkinContext.pixelRatio
    }

    PreviewMediaContainer {
        objectName: "videoBox"
        host: skin.host

        Bitmap {
            objectName: "videoDisplay"
            anchors.fill: parent
            image: skin.host.tamoVideo.frame
        }
    }

    // Lies over the video's box and takes the pointer for its controls; in full screen it takes the window.
    Item {
        id: player

        objectName: "videoPlayer"
        x: skin.host.box.x
        y: skin.host.box.y
        width: skin.host.box.width
        height: skin.host.box.height

        Rectangle {
            anchors.fill: parent
            visible: skin.controls.fullScreen
            color: "black"

            Bitmap {
                anchors.fill: parent
                fillMode: Bitmap.Fit
                image: skin.host.tamoVideo.frame
            }
        }

        HoverHandler {
            onHoveredChanged: skin.controls.setHovered(hovered)
        }

        MouseArea {
            anchors.fill: parent
            onPressed: skin.controls.pressPicture()
        }

        VideoControlsSkin {
            id: playerControls

            objectName: "playerControls"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            width: Math.min(parent.width - 16, 755)
            visible: skin.controls.visible
            host: skin.controls
        }

        // In a window the player stands in a frame; in full screen it takes the window to its edges.
        Rectangle {
            objectName: "videoFrame"
            anchors.fill: parent
            anchors.margins: -2
            visible: !skin.controls.fullScreen
            color: "transparent"
            border.color: Theme.ink
            border.width: 2
        }

        states: State {
            name: "fullScreen"
            when: skin.controls.fullScreen

            ParentChange {
                target: player
                parent: skin.Window.contentItem
            }
            PropertyChanges {
                player.x: 0
                player.y: 0
                player.width: skin.Window.width
                player.height: skin.Window.height
                player.z: 1000
                playerControls.anchors.bottomMargin: 150
            }
        }
    }
}
