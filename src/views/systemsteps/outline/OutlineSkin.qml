import QtQuick
import Tamo.Controls
import Tamo.Outline

Item {
    id: skin

    required property Outline host

    opacity: enabled ? 1 : Theme.disabledOpacity

    Binding {
        target: skin.host.viewport
        property: "height"
        value: skin.height
        restoreMode: Binding.RestoreNone
    }

    Flickable {
        id: scroller

        objectName: "contentGroupScroller"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        pixelAligned: true
        contentWidth: contentGroup.x + skin.host.viewport.contentSize.width + 20
        contentHeight: skin.host.viewport.contentSize.height
        contentY: skin.host.viewport.scrollPosition
        onContentYChanged: skin.host.viewport.follow(contentY)
        // What has just opened is at the right end, and the view glides there as the content grows.
        onContentWidthChanged: contentX = Math.max(0, contentWidth - skin.width)

        Behavior on contentWidth {
            NumberAnimation {
                duration: 200
                easing.type: Easing.InOutSine
            }
        }

        Item {
            id: contentGroup

            x: 57

            Repeater {
                model: skin.host.rowsInView

                OutlineImageButtonSkin {}
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => skin.host.viewport.turnWheel(wheel.angleDelta.y)
    }

    ScrollBarSkin {
        objectName: "verticalScrollBar"
        anchors.right: parent.right
        anchors.rightMargin: 2
        y: 6
        width: 10
        height: parent.height - 2 * y - 10
        visible: !inactive
        orientation: Qt.Vertical
        trackPicture: "qrc:/pictures/verticalTrack.svg"
        thumbPicture: "qrc:/pictures/verticalThumb.svg"
        contentLength: scroller.contentHeight
        viewportLength: scroller.height
        value: scroller.contentY
        onMoved: value => skin.host.viewport.scrollTo(value)
    }

    HScrollBarSkin {
        objectName: "horizontalScrollBar"
        anchors.bottom: parent.bottom
        x: 6
        width: parent.width - 2 * x - 10
        visible: !inactive
        viewport: scroller
    }
}
