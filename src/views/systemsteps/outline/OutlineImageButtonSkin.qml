pragma ComponentBehavior: Bound
import QtQuick
import Tamo.Controls
import Tamo.Outline

Button {
    id: skin

    required property OutlineImageButton host
    // The part of its slide that still lies ahead.
    property real remaining

    x: host.bounds.x + host.slideStart.x * remaining
    y: host.bounds.y + host.slideStart.y * remaining
    z: host.depth
    width: host.bounds.width
    height: host.bounds.height
    opacity: host.fadesIn ? 1 - remaining : 1
    onClicked: host.click()

    NumberAnimation on remaining {
        running: skin.host.slideStart !== Qt.point(0, 0)
        from: 1
        to: 0
        duration: skin.host.slideDuration
    }

    Behavior on width {
        NumberAnimation {
            duration: skin.host.wideningDuration
            easing.type: Easing.InOutSine
        }
    }

    Picture {
        id: imgBackground

        anchors.fill: parent
        source: skin.host.imgBackgroundUp
    }

    Picture {
        objectName: "glow"
        anchors.fill: parent
        anchors.leftMargin: Math.max(0, grpMarkers.x + grpMarkers.width - 25)
        source: skin.host.glows ? "qrc:/pictures/outlineGlow.svg" : ""
    }

    Row {
        id: grpMarkers

        x: skin.host.markersX
        height: parent.height

        Repeater {
            model: skin.host.markers

            Picture {
                required property int index
                required property url modelData

                objectName: "marker " + index
                z: -index
                width: skin.host.markerWidth
                source: modelData
            }
        }
    }

    Label {
        id: labelDisplay

        anchors.left: parent.left
        anchors.leftMargin: skin.host.labelX
        anchors.right: imgTag.left
        height: parent.height
        leftPadding: skin.host.isTarget ? 14 : grpMarkers.width > 0 ? 0 : 7
        rightPadding: 5
        text: skin.host.label
        size: 14
        maximumLineCount: 1
        horizontalAlignment: hebrewMode ? Text.AlignRight : Text.AlignLeft
    }

    Picture {
        id: imgTag

        anchors.right: imgVerification.left
        anchors.verticalCenter: parent.verticalCenter
        source: skin.host.tagIcon
    }

    Picture {
        id: imgVerification

        anchors.right: parent.right
        anchors.rightMargin: skin.host.isTarget ? 12 : 7
        anchors.verticalCenter: parent.verticalCenter
        source: skin.host.statusIcon
    }

    ToolTipArea {
        anchors.fill: parent
        text: labelDisplay.truncated ? labelDisplay.text : ""
    }
}
