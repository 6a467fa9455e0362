import QtQuick
import Tamo.Controls
import Tamo.Submissions

// Reset and Submit, or the time of the send in place of Submit.
Item {
    id: buttons

    required property SubmissionPopup host

    implicitHeight: Theme.touchHeight

    FormButton {
        objectName: "resetButton"
        anchors.left: parent.left
        width: 140
        label: buttons.host.resetCaption
        onClicked: buttons.host.reset()
    }

    FormButton {
        objectName: "submitButton"
        anchors.right: parent.right
        width: 140
        visible: !buttons.host.sentSuccessfully
        primary: true
        label: buttons.host.submitCaption
        onClicked: buttons.host.submit()
    }

    Label {
        objectName: "sentTime"
        anchors.right: parent.right
        width: parent.width - 140 - 12
        height: parent.height
        visible: buttons.host.sentSuccessfully
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        size: 14
        color: Theme.go
        text: buttons.host.sentTime
    }
}
