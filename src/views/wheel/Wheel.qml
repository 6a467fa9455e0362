import QtQuick
import Tamo.Controls

// The wheel in the middle of the bottom edge, and in it the figure that stands for the user.
Item {
    property alias wheelOpacity: imgWheel.opacity
    property alias isFadeAnimated: fade.enabled
    property alias fadeDuration: fadeMove.duration
    property alias timeText: lblMediaTime.text
    // Points on the rim, as far in from a side and as high above the bottom edge as they say, on which the
    // playback buttons' tabs end.
    readonly property point upperRim: Qt.point(107, 116)
    readonly property point lowerRim: Qt.point(18, 54)
    readonly property point lowestRim: Qt.point(10, 40)

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    width: imgWheel.width
    height: imgWheel.height

    Picture {
        id: imgWheel

        objectName: "imgWheel"
        source: "qrc:/pictures/wheel.svg"

        Behavior on opacity {
            id: fade

            NumberAnimation {
                id: fadeMove
            }
        }
    }

    Picture {
        id: imgUser

        objectName: "imgUser"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 44
        source: "qrc:/pictures/user.svg"
    }

    Label {
        id: lblMediaTime

        objectName: "lblMediaTime"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: imgUser.top
        anchors.bottomMargin: 2
        visible: text !== ""
        hebrewMode: false
        size: 12
    }
}
