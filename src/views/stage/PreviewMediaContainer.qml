import QtQuick
import Tamo.Stage

// The box of a picture or video. Its content and the annotations over it are in the media's own pixels, and
// are fitted and zoomed together.
Item {
    id: container

    required property PreviewMediaObject host
    default property alias content: visualElement.data

    x: host.box.x
    y: host.box.y
    width: host.box.width
    height: host.box.height
    clip: true

    Item {
        x: -container.host.window.x * scale
        y: -container.host.window.y * scale
        width: container.host.mediaSize.width
        height: container.host.mediaSize.height
        scale: container.host.scale
        transformOrigin: Item.TopLeft

        Item {
            id: visualElement

            anchors.fill: parent
        }

        Repeater {
            model: container.host.annotations

            AnnotationLoader {}
        }
    }
}
