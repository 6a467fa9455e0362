import QtQuick
import Tamo.Controls

// Scrolls up and down, with a bar beside the content exactly as long as the content is taller than the view.
Item {
    id: scroller

    default property alias content: viewport.flickableData
    readonly property alias viewport: viewport
    property alias contentHeight: viewport.contentHeight
    // The bar stands outside the scroller, in the margin, so that it never changes the content's layout.
    property real barMargin: 7

    implicitHeight: contentHeight

    Flickable {
        id: viewport

        anchors.fill: parent
        clip: true
        interactive: verticalScrollBar.visible
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
    }

    VScrollBarSkin {
        id: verticalScrollBar

        objectName: "verticalScrollBar"
        anchors.left: parent.right
        anchors.leftMargin: scroller.barMargin
        height: parent.height
        viewport: viewport
        visible: !inactive
    }
}
