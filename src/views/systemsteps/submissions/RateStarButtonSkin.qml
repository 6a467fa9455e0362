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

    // Only watches a press, of a mouse or a finger: the row takes the click.
    PointHandler {
        id: press
    }

    // It glows while the pointer is over it or presses it, a little beyond its edges.
    Picture {
        objectName: "glow"
        anchors.fill: parent
        anchors.margins: -6
        visible: pointer.hovered || press.active
        source: "qrc:/pictures/starGlow.svg"
    }

    Picture {
        id: image

        anchors.fill: parent
        source: star.selected ? "qrc:/pictures/starSelected.svg" : "qrc:/pictures/star.svg"
    }
}
