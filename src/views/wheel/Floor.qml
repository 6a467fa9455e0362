import QtQuick
import Tamo.Controls

// The dark ground that keeps the responses readable on any background, with the strip of the bottom bar.
Rectangle {
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: 236

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Qt.alpha(Theme.panel, 0)
        }
        GradientStop {
            position: 0.19
            color: Theme.panel
        }
        GradientStop {
            position: 1
            color: Qt.darker(Theme.panel, 1.15)
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 44
        color: Theme.ink
    }
}
