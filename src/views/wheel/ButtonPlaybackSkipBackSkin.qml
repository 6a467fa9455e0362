import QtQuick
import Tamo.Wheel

// Skip back: the caption is the button's own label.
WheelButton {
    id: button

    // Where its tab ends, to be put on the wheel's rim.
    readonly property point tip: Qt.point(199, 61)

    width: 201
    height: 62

    PlaybackLayers {
        button: button
        pictures: "skipBack"
        caption: button.label
        icon: "qrc:/pictures/playbackBack.svg"
        tabAt: Qt.point(167, 35)
        tabPressedAt: Qt.point(168, 35)
        iconY: 15
        iconPressedY: 16
    }
}
