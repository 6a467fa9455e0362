import QtQuick
import Tamo.Controls

// The loading animation. It turns only while it is visible, so that a window at rest draws nothing.
Picture {
    id: spinner

    source: "qrc:/pictures/loading.svg"

    NumberAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
    }
}
