import QtQuick
import QtQuick.Layouts
import Tamo.Controls
import Tamo.Dialogs

TitleWindowSkin {
    id: skin

    required property ResetPopup host

    // A carriage return would take the room of a blank.
    title: host.title.replace("\r", "")

    RowLayout {
        spacing: 40

        FormButton {
            label: skin.host.nevermindCaption
            onClicked: skin.host.decline()
        }

        Item {
            Layout.fillWidth: true
        }

        FormButton {
            primary: true
            label: skin.host.okCaption
            onClicked: skin.host.confirm()
        }
    }
}
