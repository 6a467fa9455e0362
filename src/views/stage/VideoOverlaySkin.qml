import QtQuick
import Tamo.Controls
import Tamo.Stage

Item {
    id: skin

    required property VideoOverlay host

    ImageButtonSkin {
        objectName: "btnPlay"
        anchors.centerIn: parent
        // Centred in what the video's controls leave of it: their height and their margin below.
        anchors.verticalCenterOffset: skin.host.areVideoControlsShown ? -(Theme.touchHeight + 8) / 2 : 0
        visible: skin.host.showsPlayButton && !skin.host.isThumbHeld
        upSkin: "qrc:/pictures/bigPlay_up.svg"
        overSkin: "qrc:/pictures/bigPlay_over.svg"
        downSkin: "qrc:/pictures/bigPlay_down.svg"
        disabledSkin: "qrc:/pictures/bigPlay_disabled.svg"
        onClicked: skin.host.clickPlayButton()
    }

    Rectangle {
        objectName: "bufferingMark"
        anchors.centerIn: parent
        width: 120
        height: width
        visible: skin.host.isVideoPaused
        radius: Theme.panelRadius
        color: Theme.panel

        LoadingScreen {
            objectName: "loadingImage"
            anchors.centerIn: parent
        }

        Label {
            objectName: "loadingProgress"
            anchors.centerIn: parent
            hebrewMode: false
            text: skin.host.loadingProgress
        }
    }
}
