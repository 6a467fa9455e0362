import QtQuick
import QtQuick.Shapes
import Tamo.Stage

Shape {
    id: skin

    required property PreviewAnnotationObject host

    ShapePath {
        strokeColor: skin.host.color
        strokeWidth: skin.host.weight
        fillColor: "transparent"

        PathAngleArc {
            centerX: radiusX
            centerY: radiusY
            radiusX: skin.width / 2
            radiusY: skin.height / 2
            sweepAngle: 360
        }
    }
}
