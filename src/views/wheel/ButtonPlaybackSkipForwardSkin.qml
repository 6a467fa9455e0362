import QtQuick
import Tamo.Wheel

// Skip forward.
WheelButton {
    id: button

    required property string caption

    // Where its tab ends, to be put on the wheel's rim.
    readonly property point tip: Qt.point(3, 47)

    width: 240
    height: 48

    PlaybackLayers {
        button: button
        pictures: "skipForward"
        caption: button.caption
        icon: "qrc:/pictures/playbackForward.svg"
        tabAt: Qt.point(1, 36)
        tabPressedAt: Qt.point(0, 36)
        iconY: 16
        iconPressedY: 17
    }
}
