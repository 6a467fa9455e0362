pragma ComponentBehavior: Bound
import QtQuick
import Tamo.Controls
import Tamo.Outline
import Tamo.SystemSteps
import Tamo.Wheel

// Stands over the window beneath the trail, and hides the stage, the wheel and the bar while it shows.
Item {
    id: skin

    required property SystemStepContainer host
    // Where the content ends, above the wheel.
    readonly property real contentBottom: height - 127 - 12

    visible: host.visible

    // The outline stands on the dark of the furniture, whatever the guide's background.
    Rectangle {
        y: 36
        width: parent.width
        height: parent.height - y
        visible: skin.host.showsOutline
        color: Theme.panel
    }

    Floor {}

    Wheel {
        id: wheel
    }

    Item {
        id: contentGroup

        objectName: "contentGroup"
        y: 36
        width: parent.width
        height: skin.contentBottom - y

        BoundsTracker {
            id: contentBounds

            anchors.fill: parent
        }

        Binding {
            target: skin.host.contentArea
            property: "bounds"
            value: contentBounds.bounds
        }

        OutlineSkin {
            anchors.fill: parent
            anchors.topMargin: 8
            visible: skin.host.showsOutline
            host: skin.host.outline
        }

        SkinLoader {
            id: dialog

            anchors.centerIn: parent
            // A low window keeps the whole dialog in view.
            scale: Math.min(1, (contentGroup.height - 16) / Math.max(1, implicitHeight))
            host: skin.host.dialog
            source: skin.host.dialog ? skin.host.dialog.skin : ""
        }
    }

    Item {
        id: grpResponseButtons

        objectName: "grpResponseButtons"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 145

        Repeater {
            model: skin.host.responseButtons

            SystemStepContainerResponseButtonSkin {
                x: wheel.x + wheel.width + host.offsetFromWheel
                y: grpResponseButtons.height - host.bottomDistance - height
                width: Math.min(310, grpResponseButtons.width - x - 4)
            }
        }
    }
}
