import QtQuick
import Tamo.Wheel

// To the end of the step.
WheelButton {
    id: button

    required property string caption

    // Where its tab ends, to be put on the wheel's rim.
    readonly property point tip: Qt.point(2, 65)

    width: 218
    height: 66

    PlaybackLayers {
        button: button
        pictures: "endStep"
        caption: button.caption
        icon: "qrc:/pictures/playbackEndStep.svg"
        tabAt: Qt.point(0, 32)
        tabPressedAt: Qt.point(0, 33)
        iconY: 14
        iconPressedY: 15
    }
}
