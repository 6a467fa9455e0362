import QtQuick
import Tamo.Stage

Item {
    id: skin

    required property MediaViewContainer host
    // A low window leaves all that it can to the media.
    readonly property int gap: height < 400 ? 6 : 16
    // What the media leave free on each side, where the links panel stands.
    readonly property int sideRoom: 172

    MediaGroupSkin {
        id: mediagroup

        objectName: "mediagroup"
        host: skin.host.mediaGroup
        x: skin.sideRoom
        y: skin.gap
        width: parent.width - 2 * skin.sideRoom
        height: parent.height - 114 - 2 * skin.gap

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
}
