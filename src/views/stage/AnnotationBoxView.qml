import QtQuick
import Tamo.Stage

// A rectangle, or a highlight, which is a filled one.
Rectangle {
    id: skin

    required property PreviewAnnotationObject host

    color: skin.host.fillColor
    border.color: skin.host.color
    border.width: skin.host.weight
}
