import QtQuick
import Tamo.Controls
import Tamo.Stage

// The controls along the bottom of a video: play and pause, the times, the scrub bar, the volume and full
// screen. In full screen they stand above the bottom edge and take no more than a wide bar. On a small video
// the volume gives way, so that the scrub bar keeps a length that a finger or a pointer can work.
Rectangle {
    id: skin

    required property VideoControls host
    readonly property real scrubBarRoom: clippedGroup.width - 2 * Theme.touchHeight - times.width - 3 * clippedGroup.spacing
    readonly property real shortestScrubBar: 120

    height: Theme.touchHeight
    radius: Theme.buttonRadius
    color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.85)

    // Takes the presses that miss the buttons, so that they do not reach the picture beneath.
    MouseArea {
        anchors.fill: parent
        onPressed: skin.host.pressControls()
    }

    Row {
        id: clippedGroup

        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 6

        ImageToggleButtonSkin {
            objectName: "playPauseButton"
            width: Theme.touchHeight
            height: Theme.touchHeight
            selected: skin.host.playing
            upSkin: "qrc:/pictures/videoPlay_up.svg"
            overSkin: "qrc:/pictures/videoPlay_over.svg"
            downSkin: "qrc:/pictures/videoPlay_down.svg"
            disabledSkin: "qrc:/pictures/videoPlay_disabled.svg"
            upSelectedSkin: "qrc:/pictures/videoPause_up.svg"
            overSelectedSkin: "qrc:/pictures/videoPause_over.svg"
            downSelectedSkin: "qrc:/pictures/videoPause_down.svg"
            disabledSelectedSkin: "qrc:/pictures/videoPause_disabled.svg"
            onClicked: skin.host.togglePlaying()
        }

        Label {
            id: times

            objectName: "currentTimeDisplay"
            height: parent.height
            size: 14
            hebrewMode: false
            text: skin.host.currentTimeText + " / " + skin.host.durationText
        }

        Item {
            id: scrubBar

            objectName: "scrubBar"
            width: skin.scrubBarRoom - (volume.visible ? volume.width + clippedGroup.spacing : 0)
            height: parent.height

            Rectangle {
                objectName: "track"
                x: 0
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                height: 6
                radius: 3
                color: Theme.line

                Rectangle {
                    objectName: "loadedRangeArea"
                    width: parent.width * skin.host.loadedFraction
                    height: parent.height
                    radius: parent.radius
                    color: Theme.mutedText
                    opacity: 0.5
                }

                Rectangle {
                    objectName: "playedArea"
                    width: parent.width * skin.host.playedFraction
                    height: parent.height
                    radius: parent.radius
                    color: Theme.accent
                }
            }

            Rectangle {
                objectName: "thumb"
                x: (parent.width - width) * skin.host.playedFraction
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: width
                radius: width / 2
                color: Theme.text
            }

            Rectangle {
                objectName: "dataTip"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -34
                width: Math.max(40, tipLabel.implicitWidth + 16)
                height: 24
                radius: Theme.fieldRadius
                visible: skin.host.draggingThumb
                color: Theme.panel
                border.color: Theme.line

                Label {
                    id: tipLabel

                    objectName: "labelDisplay"
                    anchors.centerIn: parent
                    size: 13
                    hebrewMode: false
                    text: skin.host.currentTimeText
                }
            }

            MouseArea {
                anchors.fill: parent
                preventStealing: true
                onPressed: (mouse) => skin.host.dragThumbTo(mouse.x / width)
                onPositionChanged: (mouse) => skin.host.dragThumbTo(mouse.x / width)
                onReleased: skin.host.releaseThumb()
                onCanceled: skin.host.releaseThumb()
            }
        }

        Item {
            id: volume

            width: 28 + volumeBar.width
            height: parent.height
            visible: skin.scrubBarRoom - width - clippedGroup.spacing >= skin.shortestScrubBar

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/pictures/videoVolume_up.svg"
            }

            Item {
                id: volumeBar

                objectName: "volumeBar"
                x: 28
                width: 64
                height: parent.height

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 6
                    radius: 3
                    color: Theme.line

                    Rectangle {
                        width: parent.width * skin.host.volume
                        height: parent.height
                        radius: parent.radius
                        color: Theme.text
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    preventStealing: true
                    onPressed: (mouse) => skin.host.setVolume(mouse.x / width)
                    onPositionChanged: (mouse) => skin.host.setVolume(mouse.x / width)
                }
            }
        }

        ImageButtonSkin {
            id: fullScreenButton

            objectName: "fullScreenButton"
            width: Theme.touchHeight
            height: Theme.touchHeight
            upSkin: skin.host.fullScreen ? "qrc:/pictures/videoWindowed_up.svg" : "qrc:/pictures/videoFullScreen_up.svg"
            overSkin: skin.host.fullScreen ? "qrc:/pictures/videoWindowed_over.svg" : "qrc:/pictures/videoFullScreen_over.svg"
            downSkin: skin.host.fullScreen ? "qrc:/pictures/videoWindowed_down.svg" : "qrc:/pictures/videoFullScreen_down.svg"
            disabledSkin: "qrc:/pictures/videoFullScreen_disabled.svg"
            onClicked: skin.host.setFullScreen(!skin.host.fullScreen)
        }
    }
}
