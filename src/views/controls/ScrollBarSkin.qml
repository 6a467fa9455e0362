import QtQuick
import Tamo.Controls

// What the horizontal and the vertical scroll bar have in common: the track picture, and over it the track
// and the thumb, which the bar works as two buttons.
ScrollBar {
    id: bar

    property alias trackPicture: trackPicture.source
    property alias thumbPicture: thumb.source

    opacity: enabled && !inactive ? 1 : Theme.disabledOpacity

    Picture {
        id: trackPicture

        objectName: "trackPicture"
        anchors.fill: parent
    }

    // The groove that a press on it pages along. It dims as a whole under the pointer and the press, and
    // the picture behind it stays as it is.
    Rectangle {
        objectName: "track"
        anchors.fill: parent
        anchors.margins: 3
        radius: Math.min(width, height) / 2
        color: Theme.line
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
