import QtQuick
import Tamo.Controls

// One star of the row. It takes no click of its own: the row counts the stars left of the pointer.
Item {
    id: star

    property bool selected: false

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    HoverHandler {
        id: pointer
    }

    Picture {
        objectName: "glow"
        anchors.fill: parent
        visible: pointer.hovered && !SkinContext.hasTouch
        source: "qrc:/pictures/starGlow.svg"
    }

    Picture {
        id: image

        anchors.fill: parent
        source: star.selected ? "qrc:/pictures/starSelected.svg" : "qrc:/pictures/star.svg"
    }
}
