import QtQuick
import Tamo.Controls
import Tamo.Stage

// Places one mark over a picture or video, and holds the view of its kind for as long as it shows.
SkinLoader {
    // Null while its media object is being destroyed.
    required property PreviewAnnotationObject modelData
    readonly property rect box: modelData?.box ?? Qt.rect(0, 0, 0, 0)

    x: box.x
    y: box.y
    width: box.width
    height: box.height
    opacity: modelData?.alpha ?? 0
    host: modelData?.visible ? modelData : null
    source: ({
            [AnnotationType.ARROW]: "qrc:/Tamo/Stage/AnnotationArrowView.qml",
            [AnnotationType.CAPTION]: "qrc:/Tamo/Stage/AnnotationTextView.qml",
            [AnnotationType.CIRCLE]: "qrc:/Tamo/Stage/AnnotationCircleView.qml",
            [AnnotationType.HIGHLIGHT]: "qrc:/Tamo/Stage/AnnotationBoxView.qml",
            [AnnotationType.ICON]: "qrc:/Tamo/Stage/AnnotationIconView.qml",
            [AnnotationType.RECTANGLE]: "qrc:/Tamo/Stage/AnnotationBoxView.qml",
            [AnnotationType.TEXT]: "qrc:/Tamo/Stage/AnnotationTextView.qml"
        })[modelData?.kind] ?? ""
}
