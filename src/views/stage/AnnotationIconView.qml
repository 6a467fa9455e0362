import QtQuick
import Tamo.Controls
import Tamo.Stage

Picture {
    required property PreviewAnnotationObject host

    source: "qrc:/pictures/questionMarkIcon.svg"
}
