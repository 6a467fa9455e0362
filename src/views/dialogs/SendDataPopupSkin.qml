import QtQuick
import QtQuick.Layouts
import Tamo.Controls
import Tamo.Dialogs

TitleWindowSkin {
    id: skin

    required property SendDataPopup host
    readonly property bool asksForName: host.currentState === SendDataPopup.Normal

    objectName: "sendDataPopup"
    // One size for all states, which fits the stage of the lowest window.
    implicitWidth: 420
    implicitHeight: 272
    title: host.title
    spacing: 4

    ColumnLayout {
        Layout.topMargin: -10
        visible: skin.asksForName
        spacing: 4

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: user.width
            horizontalAlignment: Text.AlignLeft
            size: 14
            fieldFontOnTouch: true
            color: Theme.mutedText
            text: skin.host.nameLabel
        }

        RowLayout {
            spacing: 0

            Picture {
                id: user

                source: "qrc:/pictures/sendUser.svg"
                transform: Scale {
                    origin.x: user.width / 2
                    xScale: skin.hebrewMode ? -1 : 1
                }
            }

            TextLineSkin {
                objectName: "usernameTextInput"
                Layout.fillWidth: true
                fitsLinesOnTouch: true
                enabled: !skin.host.anonymous
                prompt: skin.host.nameHint
                text: skin.host.username
                onEdited: text => skin.host.username = text
            }
        }

        CheckBoxSkin {
            objectName: "anonymousCheckbox"
            Layout.fillWidth: true
            Layout.leftMargin: user.width
            fieldFontOnTouch: true
            label: skin.host.anonymousLabel
            selected: skin.host.anonymous
            onClicked: skin.host.clickAnonymous()
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Picture {
            id: statusPicture

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -22
            visible: !skin.asksForName
            source: skin.host.currentState === SendDataPopup.SendSuccessful ? "qrc:/pictures/imageSent.svg"
                  : skin.host.currentState === SendDataPopup.SendFailed ? "qrc:/pictures/imageFailed.svg"
                  : "qrc:/pictures/imageSending.svg"

            LoadingScreen {
                visible: skin.host.currentState === SendDataPopup.Sending
            }
        }

        Label {
            anchors.top: statusPicture.bottom
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            size: 18
            text: skin.host.status
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: btnRight.height
        visible: skin.host.rightCaption

        FormButton {
            id: btnLeft

            anchors.left: parent.left
            visible: label
            label: skin.host.leftCaption
            onClicked: skin.host.clickLeft()
        }

        FormButton {
            id: btnRight

            anchors.right: parent.right
            anchors.rightMargin: btnLeft.label ? 0 : (parent.width - width) / 2
            primary: true
            label: skin.host.rightCaption
            onClicked: skin.host.clickRight()
        }
    }
}
