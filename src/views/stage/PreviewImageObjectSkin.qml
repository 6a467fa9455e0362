import QtQuick
import Tamo.Controls
import Tamo.Stage

Item {
    id: skin

    required property PreviewImageObject host

    visible: host.visible

    PreviewMediaContainer {
        id: container

        objectName: "pictureBox"
        host: skin.host

        // The black labels of a placeholder need something light behind them.
        Rectangle {
            anchors.fill: parent
            visible: skin.host.numberLabel !== ""
            color: Theme.mutedText
        }

        Bitmap {
            anchors.fill: parent
            image: skin.host.picture
        }
    }

    Label {
        x: container.x + skin.host.noteBox.x
        y: container.y + skin.host.noteBox.y
        width: skin.host.noteBox.width
        height: skin.host.noteBox.height
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 5
        font.pixelSize: 14
        color: "black"
        text: skin.host.noteLabel
    }

    Label {
        x: container.x + skin.host.numberTopRight.x - width
        y: container.y + skin.host.numberTopRight.y
        font.pixelSize: 14
        color: "black"
        text: skin.host.numberLabel
    }
}
