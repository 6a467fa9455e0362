pragma ComponentBehavior: Bound
import QtQuick
import Tamo.Wheel

// The wheel with what the user can say around it: the playback buttons while a step plays, its responses
// at its end.
Item {
    id: skin

    required property Media host

    readonly property bool showsControls: host.state === Media.PlaybackResponses

    // The room below the stage: the stage keeps the mouse for the controls of its videos. Above the stage and
    // the buttons the wheel hears nothing, and its buttons go at the idle time.
    Item {
        id: floorArea

        anchors.bottom: parent.bottom
        width: parent.width
        height: skin.host.floorHeight

        HoverHandler {
            onPointChanged: skin.host.movePointer(grpImgWheel.contains(grpImgWheel.mapFromItem(floorArea, point.position)))
        }
    }

    FilesAndURLsSkin {
        anchors.right: parent.right
        y: 16
        width: 172
        height: parent.height - y - 192
        host: skin.host.filesAndURLs
    }

    Wheel {
        id: grpImgWheel

        wheelOpacity: skin.host.state === Media.EndOfStepResponses || skin.showsControls ? 1 : 0.3
        timeText: skin.showsControls ? skin.host.timeText : ""

        TapHandler {
            acceptedDevices: PointerDevice.TouchScreen
            onPressedChanged: if (pressed) skin.host.pressWheel()
        }
    }

    Repeater {
        model: skin.host.goResponses

        GoMoreResponseButtonSkin {
            wheel: grpImgWheel
        }
    }

    Repeater {
        model: skin.host.moreResponses

        GoMoreResponseButtonSkin {
            wheel: grpImgWheel
        }
    }

    Item {
        objectName: "grpMediaButtons"
        anchors.fill: parent
        visible: skin.showsControls

        PlaybackButton {
            objectName: "btnPlayPause"
            wheel: grpImgWheel
            media: skin.host
            slot: 0
            isLeftOfWheel: true
            label: skin.host.playPauseCaption
            icon: skin.host.isPlayPauseSelected ? "qrc:/pictures/playbackGoOn.svg" : "qrc:/pictures/playbackHoldOn.svg"
            onClicked: skin.host.clickPlayPause()
        }

        PlaybackButton {
            objectName: "btnBack"
            wheel: grpImgWheel
            media: skin.host
            slot: 1
            isLeftOfWheel: true
            label: skin.host.backCaption
            icon: "qrc:/pictures/playbackBack.svg"
            onClicked: skin.host.clickBack()
        }

        PlaybackButton {
            objectName: "btnEndStep"
            wheel: grpImgWheel
            media: skin.host
            slot: 0
            label: skin.host.endStepCaption
            icon: "qrc:/pictures/playbackEndStep.svg"
            onClicked: skin.host.clickEndStep()
        }

        PlaybackButton {
            objectName: "btnForward"
            wheel: grpImgWheel
            media: skin.host
            slot: 1
            label: skin.host.forwardCaption
            icon: "qrc:/pictures/playbackForward.svg"
            onClicked: skin.host.clickForward()
        }
    }
}
