pragma ComponentBehavior: Bound
import QtQuick
import Tamo.Controls
import Tamo.Wheel

// The wheel with what the user can say around it: the playback buttons while a step plays, its responses
// at its end.
Item {
    id: skin

    required property Media host
    // Where the lists of group responses unfold. It lies where this view lies, in a parent at the screen's top
    // edge; the window gives one above the trail.
    property Item listLayer: skin

    readonly property int transitionDuration: 250

    FilesAndURLsSkin {
        anchors.right: parent.right
        y: 16
        width: 172
        height: parent.height - y - 192
        host: skin.host.filesAndURLs
    }

    Wheel {
        id: grpImgWheel
        objectName: "grpImgWheel"

        wheelOpacity: skin.host.state === Media.EndOfStepResponses || skin.host.showsControls ? 1 : 0.3
        timeText: grpMediaButtons.visible ? skin.host.timeText : ""
        isFadeAnimated: skin.host.isStateChangeAnimated
        fadeDuration: skin.transitionDuration

        TapHandler {
            acceptedDevices: PointerDevice.TouchScreen
            onPressedChanged: if (pressed) skin.host.pressWheel()
        }
    }

    Repeater {
        model: skin.host.goResponses

        GoMoreResponseButtonSkin {
            wheel: grpImgWheel
            listLayer: skin.listLayer
        }
    }

    Repeater {
        model: skin.host.moreResponses

        GoMoreResponseButtonSkin {
            wheel: grpImgWheel
            listLayer: skin.listLayer
        }
    }

    Binding {
        target: skin.host
        property: "isPlayPauseVisible"
        value: btnPlayPause.visible
    }

    Item {
        id: grpMediaButtons

        objectName: "grpMediaButtons"
        anchors.fill: parent
        // Gone at once in the states that have no playback buttons.
        visible: opacity > 0 && (skin.host.showsControls || skin.host.state === Media.Playback)
        opacity: skin.host.showsControls ? 1 : 0

        Behavior on opacity {
            enabled: skin.host.isStateChangeAnimated

            NumberAnimation {
                duration: skin.transitionDuration
            }
        }

        TogglePlaybackHoldOnContinueSkin {
            id: btnPlayPause

            objectName: "btnPlayPause"
            x: grpImgWheel.x + grpImgWheel.upperRim.x - tip.x
            y: skin.height - grpImgWheel.upperRim.y - tip.y
            selected: skin.host.isPlayPauseSelected
            holdOnCaption: skin.host.holdOnCaption
            continueCaption: skin.host.continueCaption
            onClicked: skin.host.clickPlayPause(btnPlayPause)
        }

        ButtonPlaybackSkipBackSkin {
            id: btnBack

            objectName: "btnBack"
            // Its tab is the longer one, so it ends lower and its line stands as high as that across the wheel.
            x: grpImgWheel.x + grpImgWheel.lowestRim.x - tip.x
            y: skin.height - grpImgWheel.lowestRim.y - tip.y
            label: skin.host.backCaption
            onClicked: skin.host.clickBack(btnBack)
        }

        ButtonPlaybackEndStepSkin {
            id: btnEndStep

            objectName: "btnEndStep"
            x: grpImgWheel.x + grpImgWheel.width - grpImgWheel.upperRim.x - tip.x
            y: skin.height - grpImgWheel.upperRim.y - tip.y
            caption: skin.host.endStepCaption
            onClicked: skin.host.clickEndStep(btnEndStep)
        }

        ButtonPlaybackSkipForwardSkin {
            id: btnForward

            objectName: "btnForward"
            x: grpImgWheel.x + grpImgWheel.width - grpImgWheel.lowerRim.x - tip.x
            y: skin.height - grpImgWheel.lowerRim.y - tip.y
            caption: skin.host.forwardCaption
            onClicked: skin.host.clickForward(btnForward)
        }
    }

    // The mouse anywhere over the view, the stage included. It only listens: what lies under the mouse, a
    // video's controls among them, still hovers and takes the clicks.
    PointerTracker {
        id: pointerArea

        anchors.fill: parent
        onMoved: position => skin.host.movePointer(grpImgWheel.contains(grpImgWheel.mapFromItem(pointerArea, position)))
    }
}
