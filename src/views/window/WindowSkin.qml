import QtQuick
import Tamo.Breadcrumbs
import Tamo.Controls
import Tamo.Stage
import Tamo.SystemSteps
import Tamo.Wheel
import Tamo.Window

Item {
    id: skin

    required property PlayerWindow host
    readonly property int systemStepContainerPaddingLeft: 3
    readonly property int systemStepContainerPaddingRight: 3

    width: Math.max(800, host.storedSize.width || parent.width)
    height: Math.max(400, host.storedSize.height || parent.height)
    opacity: enabled ? 1 : Theme.disabledOpacity

    Binding {
        target: skin.host.background
        property: "windowSize"
        value: Qt.size(skin.width, skin.height)
    }

    Rectangle {
        objectName: "backgroundColor"
        anchors.fill: parent
        color: skin.host.background.color

        Behavior on color {
            ColorAnimation {
                duration: 250
            }
        }
    }

    Bitmap {
        objectName: "backgroundImage"
        anchors.fill: parent
        fillMode: Bitmap.Crop
        image: skin.host.background.image
    }

    Floor {}

    MediaViewContainerSkin {
        host: skin.host.stage
        y: 36
        width: parent.width
        height: parent.height - y - skin.host.media.floorHeight
    }

    MediaSkin {
        id: media

        objectName: "media"
        anchors.fill: parent
        anchors.topMargin: 36
        host: skin.host.media
        listLayer: listLayer
    }

    BottomBarSkin {
        anchors.bottom: parent.bottom
        width: parent.width
        host: skin.host.bottomBar
    }

    // Nothing beneath the system step screen takes input while it shows, beside it neither.
    MouseArea {
        anchors.fill: parent
        visible: skin.host.systemStepContainer.visible
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    SystemStepContainerSkin {
        objectName: "systemStepContainer"
        anchors.fill: parent
        anchors.leftMargin: skin.systemStepContainerPaddingLeft
        anchors.rightMargin: skin.systemStepContainerPaddingRight
        host: skin.host.systemStepContainer
    }

    Rectangle {
        id: topBar

        width: parent.width
        height: 36
        color: Theme.ink
    }

    BreadcrumbsSkin {
        objectName: "breadCrumbs"
        anchors.left: parent.left
        anchors.right: btnSettings.left
        height: topBar.height
        host: skin.host.breadCrumbs
    }

    ImageToggleButtonSkin {
        id: btnSettings

        objectName: "btnSettings"
        anchors.right: parent.right
        upSkin: "qrc:/pictures/setting_up.svg"
        overSkin: "qrc:/pictures/setting_over.svg"
        downSkin: "qrc:/pictures/setting_down.svg"
        disabledSkin: "qrc:/pictures/setting_disabled.svg"
        upSelectedSkin: "qrc:/pictures/setting_selected_up.svg"
        overSelectedSkin: "qrc:/pictures/setting_selected_over.svg"
        downSelectedSkin: "qrc:/pictures/setting_selected_down.svg"
        disabledSelectedSkin: "qrc:/pictures/setting_selected_disabled.svg"
        selected: skin.host.settingsMenu.isOpen
        onClicked: skin.host.settingsMenu.open()
    }

    // A list of the wheel reaches over the trail to the top edge of the window.
    Item {
        id: listLayer

        anchors.fill: media
    }

    MouseArea {
        objectName: "blocker"
        anchors.fill: parent
        visible: skin.host.isBlocked
        hoverEnabled: true
    }

    Rectangle {
        objectName: "loading"
        anchors.centerIn: parent
        width: Math.max(140, loadingProgress.width + 2 * Theme.panelPadding)
        height: loadingProgress.text ? 172 : 140
        visible: skin.host.isLoading
        radius: Theme.panelRadius
        color: Theme.panel

        // Most loads are over in a moment, and then nothing should flash.
        NumberAnimation on opacity {
            running: skin.host.isLoading
            from: 0
            to: 1
            duration: 600
            easing.type: Easing.InExpo
        }

        LoadingScreen {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
        }

        Label {
            id: loadingProgress

            anchors.horizontalCenter: parent.horizontalCenter
            y: 128
            text: skin.host.loadingText
        }
    }
}
