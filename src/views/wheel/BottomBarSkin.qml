import QtQuick
import Tamo.Controls
import Tamo.Wheel

// The controls of the bar. Its band is part of the floor, which lies behind the wheel.
Item {
    id: skin

    required property BottomBar host

    readonly property real sideWidth: Math.min(300, (width - 360) / 2 - 8)

    implicitHeight: 44

    BottomBarGroupButton {
        id: btnLeftGroup

        objectName: "btnLeftGroup"
        width: skin.sideWidth
        isLeftOfWheel: true
        label: skin.host.leftCaption
        icon: skin.host.isOnFirstOrLastStep ? "qrc:/pictures/barOutline.svg" : "qrc:/pictures/barRepeat.svg"
        onTouchPressed: skin.host.touchLeft(btnLeftGroup)
        onClicked: skin.host.clickLeft(btnLeftGroup)
    }

    Item {
        id: grpRightGroupItems

        objectName: "grpRightGroupItems"
        x: btnRightGroup.x + 30
        y: -height
        width: skin.width - x - 4
        height: 2 * feedbackRow.height
        visible: skin.host.isListOpen
        clip: true

        WindowWatcher {
            inside: [grpRightGroupItems, btnRightGroup]
            onClickedOutside: skin.host.closeList()
            onWindowResized: skin.host.closeList()
        }

        BottomBarRightGroupItemButtonSkin {
            id: feedbackRow

            label: skin.host.feedbackCaption
            icon: "qrc:/pictures/barFeedback.svg"
            onClicked: skin.host.requestFeedback()
        }

        BottomBarRightGroupItemButtonSkin {
            id: outlineRow

            label: skin.host.outlineCaption
            icon: "qrc:/pictures/barOutline.svg"
            onClicked: skin.host.requestOutline()
        }

        // The lower row rises out of the bar, and then the upper one from behind it.
        SequentialAnimation {
            running: skin.host.isListOpen

            PropertyAction {
                target: feedbackRow
                property: "y"
                value: grpRightGroupItems.height
            }

            NumberAnimation {
                target: outlineRow
                property: "y"
                from: grpRightGroupItems.height
                to: outlineRow.height
                duration: 125
            }

            NumberAnimation {
                target: feedbackRow
                property: "y"
                from: outlineRow.height
                to: 0
                duration: 125
            }
        }
    }

    BottomBarGroupButton {
        id: btnRightGroup

        objectName: "btnRightGroup"
        x: skin.width - width
        width: skin.sideWidth
        selected: skin.host.isListOpen
        label: skin.host.rightCaption
        icon: skin.host.isOnFirstOrLastStep ? "qrc:/pictures/barRate.svg" : selected ? "qrc:/pictures/barFold.svg" : "qrc:/pictures/barUnfold.svg"
        onPressBegan: skin.host.pressRight()
        onClicked: skin.host.clickRight()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        ImageButtonSkin {
            objectName: "btnBackward"
            enabled: skin.host.canGoBackward
            upSkin: "qrc:/pictures/back_up.svg"
            overSkin: "qrc:/pictures/back_over.svg"
            downSkin: "qrc:/pictures/back_selected.svg"
            disabledSkin: "qrc:/pictures/back_disabled.svg"
            onClicked: skin.host.clickBackward()
        }

        ImageButtonSkin {
            objectName: "btnLogo"
            upSkin: "qrc:/pictures/logo_up.svg"
            overSkin: "qrc:/pictures/logo_over.svg"
            downSkin: "qrc:/pictures/logo_selected.svg"
            disabledSkin: "qrc:/pictures/logo_disabled.svg"
            // The name is written the same way in every language.
            hebrewMode: false
            label: "Zezivez"
            labelColor: skinState === Button.Up ? Theme.accent : Theme.text
            buttonLabel.size: 19
            onClicked: skin.host.clickLogo()
        }

        ImageButtonSkin {
            objectName: "btnForward"
            enabled: skin.host.canGoForward
            upSkin: "qrc:/pictures/forward_up.svg"
            overSkin: "qrc:/pictures/forward_over.svg"
            downSkin: "qrc:/pictures/forward_selected.svg"
            disabledSkin: "qrc:/pictures/forward_disabled.svg"
            onClicked: skin.host.clickForward()
        }
    }
}
