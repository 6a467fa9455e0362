import QtQuick
import Tamo.Controls

ScrollBarSkin {
    id: bar

    required property Flickable viewport

    implicitWidth: 10
    implicitHeight: 35
    orientation: Qt.Vertical
    trackPicture: "qrc:/pictures/verticalTrack.svg"
    thumbPicture: "qrc:/pictures/verticalThumb.svg"

    contentLength: viewport.contentHeight
    viewportLength: viewport.height
    value: viewport.contentY - viewport.originY
    onMoved: value => bar.viewport.contentY = bar.viewport.originY + value
}
