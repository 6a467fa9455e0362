import QtQuick
import Tamo.Controls

ScrollBarSkin {
    id: bar

    required property Flickable viewport

    implicitWidth: 35
    implicitHeight: 10
    orientation: Qt.Horizontal
    trackPicture: "qrc:/pictures/horizontalTrack.svg"
    thumbPicture: "qrc:/pictures/horizontalThumb.svg"

    contentLength: viewport.contentWidth
    viewportLength: viewport.width
    value: viewport.contentX - viewport.originX
    onMoved: value => bar.viewport.contentX = bar.viewport.originX + value
}
