import QtQuick
import Tamo.Wheel

// Hold on, or go on once held: the caption and the icon say what a press does.
WheelToggleButton {
    id: button

    required property string holdOnCaption
    required property string continueCaption

    // Where its tab ends, to be put on the wheel's rim.
    readonly property point tip: Qt.point(170, 65)

    width: 172
    height: 66

    PlaybackLayers {
        button: button
        pictures: "holdOnContinue"
        caption: button.selected ? button.continueCaption : button.holdOnCaption
        icon: button.selected ? "qrc:/pictures/playbackGoOn.svg" : "qrc:/pictures/playbackHoldOn.svg"
        tabAt: Qt.point(120, 34)
        tabPressedAt: Qt.point(121, 35)
        iconY: 14
        iconPressedY: 15
    }
}
