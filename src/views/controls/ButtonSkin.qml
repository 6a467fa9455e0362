import QtQuick
import Tamo.Controls

// The plain push button.
Button {
    id: button

    property alias hebrewMode: labelDisplay.hebrewMode

    implicitWidth: Math.max(80, labelDisplay.implicitWidth + 32)
    implicitHeight: Theme.touchHeight
    opacity: enabled ? 1 : Theme.disabledOpacity

    Picture {
        anchors.fill: parent
        source: "qrc:/pictures/buttonBackground.svg"
        opacity: button.skinState === Button.Over ? 0.8 : button.skinState === Button.Down ? 0.7 : 1
    }

    Label {
        id: labelDisplay

        anchors.centerIn: parent
        color: Theme.ink
        text: button.label
    }
}
