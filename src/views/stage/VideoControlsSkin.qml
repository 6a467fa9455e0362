import QtQuick
import Tamo.Controls
import Tamo.Stage

// The controls along the bottom of a video: play and pause, the times, the scrub bar, the volume and full
// screen. In full screen they stand above the bottom edge on the light chrome, take no more than a wide bar and
// draw their strokes dark. On a small video the volume gives way, so that the scrub bar keeps a length that a
// finger or a pointer can work.
Rectangle {
    id: skin

    required property VideoControls host
    readonly property real scrubBarRoom: clippedGroup.width - 2 * Theme.touchHeight - times.width - 3 * clippedGroup.spacing
    readonly property real shortestScrubBar: 120
    // The pictures of the buttons that stand on the chrome of the full screen.
    readonly property string onChrome: host.fullScreen ? "OnChrome" : ""

    height: Theme.touchHeight
    radius: Theme.buttonRadius
    color: host.fullScreen ? Theme.chrome : Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.85)

    // Takes the presses that miss the buttons, so that they do not reach the picture beneath. Every control
    // tells the host of its press before it acts.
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
            upSkin: "qrc:/pictures/videoPlay" + skin.onChrome + "_up.svg"
            overSkin: "qrc:/pictures/videoPlay" + skin.onChrome + "_over.svg"
            downSkin: "qrc:/pictures/videoPlay" + skin.onChrome + "_down.svg"
            disabledSkin: "qrc:/pictures/videoPlay" + skin.onChrome + "_disabled.svg"
            upSelectedSkin: "qrc:/pictures/videoPause" + skin.onChrome + "_up.svg"
            overSelectedSkin: "qrc:/pictures/videoPause" + skin.onChrome + "_over.svg"
            downSelectedSkin: "qrc:/pictures/videoPause" + skin.onChrome + "_down.svg"
            disabledSelectedSkin: "qrc:/pictures/videoPause" + skin.onChrome + "_disabled.svg"
            onPressBegan: skin.host.pressControls()
            onClicked: skin.host.togglePlaying()
        }

        Label {
            id: times

            objectName: "currentTimeDisplay"
            height: parent.height
            size: 14
            hebrewMode: false
            color: skin.host.fullScreen ? Theme.ink : Theme.text
            text: skin.host.currentTimeText + " / " + skin.host.durationText
        }

        Item {
            id: scrubBar

            objectName: "scrubBar"
            width: skin.scrubBarRoom - (volume.visible ? volume.width + clippedGroup.spacing : 0)
            height: parent.height

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 14
                source: "qrc:/pictures/scrubBarBackground.svg"
            }

            Rectangle {
                objectName: "track"
                x: 4
                width: parent.width - 2 * x
                anchors.verticalCenter: parent.verticalCenter
                height: 6
                radius: 3
                color: Theme.raised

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

            // The bar takes the presses and drags, wherever they fall on it; the thumb looks held meanwhile.
            ImageButtonSkin {
                id: thumb

                objectName: "thumb"
                x: (parent.width - width) * skin.host.playedFraction
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                upSkin: skin.host.scrubbing ? "qrc:/pictures/videoThumb_down.svg" : "qrc:/pictures/videoThumb_up.svg"
                overSkin: skin.host.scrubbing ? "qrc:/pictures/videoThumb_down.svg" : "qrc:/pictures/videoThumb_over.svg"
                downSkin: "qrc:/pictures/videoThumb_down.svg"
                disabledSkin: "qrc:/pictures/videoThumb_disabled.svg"
            }

            MouseArea {
                anchors.fill: parent
                preventStealing: true
                onPressed: (mouse) => skin.host.pressScrubBar(mouse.x / width, thumb.contains(Qt.point(mouse.x - thumb.x, mouse.y - thumb.y)))
                onPositionChanged: (mouse) => skin.host.dragThumbTo(mouse.x / width)
                onReleased: skin.host.releaseThumb()
                onCanceled: skin.host.releaseThumb()
            }

            // Over the thumb, as far as the bar reaches.
            Item {
                objectName: "dataTip"
                x: Math.max(0, Math.min(parent.width - width, thumb.x + (thumb.width - width) / 2))
                y: -34
                width: Math.max(40, tipLabel.implicitWidth + 16)
                height: 24
                visible: skin.host.scrubbing

                Picture {
                    objectName: "dataTipShadow"
                    x: -6
                    y: -4
                    width: parent.width + 12
                    height: parent.height + 12
                    source: "qrc:/pictures/dataTipShadow.svg"
                }

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.fieldRadius
                    color: Theme.panel
                    border.color: Theme.line
                }

                Label {
                    id: tipLabel

                    objectName: "labelDisplay"
                    anchors.centerIn: parent
                    size: 13
                    hebrewMode: false
                    text: skin.host.currentTimeText
                }
            }
        }

        Item {
            id: volume

            width: 28 + volumeBar.width
            height: parent.height
            visible: skin.scrubBarRoom - width - clippedGroup.spacing >= skin.shortestScrubBar

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/pictures/videoVolume" + skin.onChrome + "_up.svg"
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
                    visible: !skin.host.fullScreen
                    color: Theme.line

                    Rectangle {
                        width: parent.width * skin.host.volume
                        height: parent.height
                        radius: parent.radius
                        color: Theme.text
                    }
                }

                // The full-screen look: a ramp that fills as the sound grows.
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 20
                    visible: skin.host.fullScreen

                    Picture {
                        anchors.fill: parent
                        opacity: 0.45
                        source: "qrc:/pictures/videoVolumeRampTrack.svg"
                    }

                    Item {
                        width: parent.width * skin.host.volume
                        height: parent.height
                        clip: true

                        Picture {
                            width: volumeBar.width
                            height: parent.height
                            source: "qrc:/pictures/videoVolumeRampLevel.svg"
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    preventStealing: true
                    onPressed: (mouse) => skin.host.pressVolumeBar(mouse.x / width)
                    onPositionChanged: (mouse) => skin.host.dragVolumeTo(mouse.x / width)
                }
            }
        }

        ImageButtonSkin {
            id: fullScreenButton

            objectName: "fullScreenButton"
            width: Theme.touchHeight
            height: Theme.touchHeight
            upSkin: skin.host.fullScreen ? "qrc:/pictures/videoWindowedOnChrome_up.svg" : "qrc:/pictures/videoFullScreen_up.svg"
            overSkin: skin.host.fullScreen ? "qrc:/pictures/videoWindowedOnChrome_over.svg" : "qrc:/pictures/videoFullScreen_over.svg"
            downSkin: skin.host.fullScreen ? "qrc:/pictures/videoWindowedOnChrome_down.svg" : "qrc:/pictures/videoFullScreen_down.svg"
            disabledSkin: skin.host.fullScreen ? "qrc:/pictures/videoWindowedOnChrome_disabled.svg" : "qrc:/pictures/videoFullScreen_disabled.svg"
            onPressBegan: skin.host.pressControls()
            onClicked: skin.host.toggleFullScreen()
        }
    }
}
