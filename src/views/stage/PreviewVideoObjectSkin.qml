import QtQuick
import Tamo.Controls
import Tamo.Stage

Item {
    id: skin

    required property PreviewVideoObject host

    visible: host.visible

    PreviewMediaContainer {
        objectName: "videoBox"
        host: skin.host

        Bitmap {
            anchors.fill: parent
            image: skin.host.tamoVideo.frame
        }
    }
}
