import QtQuick
import Tamo.Stage

SwipeArea {
    id: skin

    required property MediaViewContainer host
    // A low window leaves all that it can to the media.
    readonly property int gap: height < 400 ? 6 : 16
    // What the media leave free on each side, where the links panel stands.
    readonly property int sideRoom: 172
    readonly property SpeechBubble bubble: host.speechBubble

    detector: host.swipeDetector

    MediaGroupSkin {
        id: mediagroup

        objectName: "mediagroup"
        host: skin.host.mediaGroup
        x: skin.sideRoom
        y: skin.gap
        width: parent.width - 2 * skin.sideRoom
        height: expertGroup.y - skin.gap - y
        visible: skin.bubble.showsMedia

        states: State {
            name: "fadedOut"
            when: !skin.host.stepChange.showsMedia

            PropertyChanges {
                mediagroup.opacity: 0
            }
        }
        transitions: [
            Transition {
                to: "fadedOut"

                NumberAnimation {
                    property: "opacity"
                    duration: skin.host.stepChange.fadeDuration
                }
            },
            Transition {
                from: "fadedOut"

                // The media are new ones, however far the old ones had faded.
                NumberAnimation {
                    property: "opacity"
                    from: 0
                    duration: skin.host.stepChange.fadeDuration
                }
            }
        ]
    }

    VideoOverlaySkin {
        anchors.fill: mediagroup
        visible: mediagroup.visible
        host: skin.host.videoOverlay
    }

    PresenterSkin {
        objectName: "largeExpert"
        x: host.largeBox.x
        y: host.largeBox.y + skin.gap
        width: host.largeBox.width
        height: host.largeBox.height
        visible: skin.bubble.hasLargeExpert && height > 0
        host: skin.host.presenter
        builtInPicture: "qrc:/pictures/largeExpert.svg"
        nameSize: 16
        nameOverlap: 18
        maximumNameWidth: expertGroup.width
    }

    Binding {
        target: skin.host.presenter
        property: "room"
        value: Qt.size(skin.width, expertGroup.y - 10 - skin.gap)
    }

    Item {
        id: expertGroup

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - (skin.height < 400 ? 0 : 23)
        width: Math.min(720, parent.width - 32)
        height: 100

        PresenterSkin {
            objectName: "smallExpert"
            x: 2
            width: 72
            height: 72
            visible: skin.bubble.hasSmallExpert && skin.bubble.showExpert
            host: skin.host.presenter
            builtInPicture: "qrc:/pictures/smallExpert.svg"
            maximumNameWidth: 120
        }

        SpeechBubbleSkin {
            objectName: "speechBubble"
            x: host.hasSmallExpert ? 100 : 50
            y: 3
            width: parent.width - 100
            height: 72
            host: skin.bubble
        }

        GalleryBarSkin {
            objectName: "galleryBar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 85
            scale: Math.min(1, (parent.width - 200) / width)
            host: skin.host.galleryBar
        }
    }
}
