import QtQuick
import QtQuick.Shapes
import Tamo.Stage

Shape {
    id: skin

    required property PreviewAnnotationObject host

    ShapePath {
        strokeColor: skin.host.color
        strokeWidth: skin.host.weight
        capStyle: ShapePath.FlatCap
        fillColor: "transparent"

        PathPolyline {
            path: skin.host.shaft
        }
    }

    ShapePath {
        strokeWidth: -1
        fillColor: skin.host.color

        PathPolyline {
            path: skin.host.head
        }
    }
}
