import QtQuick
import Tamo.Controls

// What the horizontal and the vertical scroll bar have in common.
ScrollBar {
    id: bar

    property alias trackPicture: track.source
    property alias thumbPicture: thumb.source

    opacity: enabled && !inactive ? 1 : Theme.disabledOpacity

    Picture {
        id: track

        objectName: "track"
        anchors.fill: parent
        opacity: bar.trackState === Button.Over ? 0.7 : bar.trackState === Button.Up ? 1 : 0.5
    }

    Picture {
        id: thumb

        objectName: "thumb"
        x: bar.thumb.x
        y: bar.thumb.y
        width: bar.thumb.width
        height: bar.thumb.height
        visible: !bar.inactive
        opacity: bar.thumbState === Button.Disabled ? 0.5 : 1
    }
}
