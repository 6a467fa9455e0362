import QtQuick
import QtQuick.Layouts
import Tamo.Controls
import Tamo.Dialogs

TitleWindowSkin {
    id: skin

    required property LoadErrorPopup host

    title: host.title

    FormButton {
        Layout.alignment: Qt.AlignRight
        primary: true
        label: skin.host.buttonCaption
        onClicked: skin.host.close()
    }
}
