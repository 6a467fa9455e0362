import QtQuick
import QtQuick.Shapes
import Tamo.Stage

// A rectangle, or a highlight, which is a filled one. A path rather than a bordered Rectangle, whose thin
// border loses an edge when the stage scales it down.
Shape {
    id: skin

    required property PreviewAnnotationObject host

    ShapePath {
        strokeColor: skin.host.color
        strokeWidth: skin.host.weight
        fillColor: skin.host.fillColor
        joinStyle: ShapePath.MiterJoin
        startX: 0
        startY: 0

        PathLine {
            x: skin.width
            y: 0
        }
        PathLine {
            x: skin.width
            y: skin.height
        }
        PathLine {
            x: 0
            y: skin.height
        }
        PathLine {
            x: 0
            y: 0
        }
    }
}
