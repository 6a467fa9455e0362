import QtQuick
import Tamo.Controls
import Tamo.Stage

// The presenter's picture, with the name on a tag at its foot.
Item {
    id: skin

    required property Presenter host
    property alias builtInPicture: builtIn.source
    property int nameSize: 12
    property real maximumNameWidth: width + 20
    // How far the tag reaches up into the picture.
    property real nameOverlap: 0

    Bitmap {
        anchors.fill: parent
        fillMode: Bitmap.Fit
        image: skin.host.picture
    }

    Picture {
        id: builtIn

        anchors.fill: parent
        visible: skin.host.builtIn
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - skin.nameOverlap
        width: Math.min(Math.max(80, name.implicitWidth + 2 * skin.nameSize), skin.maximumNameWidth)
        height: 2 * skin.nameSize - 4
        visible: name.text !== ""
        radius: height / 2
        color: Theme.panel

        Label {
            id: name

            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            size: skin.nameSize
            text: skin.host.expertName
        }
    }
}
