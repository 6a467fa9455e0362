import QtQuick
import QtQuick.Layouts
import Tamo.Controls
import Tamo.Dialogs

TitleWindowSkin {
    id: skin

    required property SettingsPopup host

    implicitWidth: 372

    FormButton {
        Layout.fillWidth: true
        label: skin.host.resetCaption
        onClicked: skin.host.choose(SettingsPopup.Reset)
    }

    FormButton {
        Layout.fillWidth: true
        label: skin.host.contactCaption
        onClicked: skin.host.choose(SettingsPopup.Contact)
    }

    FormButton {
        Layout.fillWidth: true
        label: skin.host.aboutCaption
        onClicked: skin.host.choose(SettingsPopup.About)
    }

    FormButton {
        Layout.fillWidth: true
        Layout.topMargin: 12
        primary: true
        label: skin.host.okCaption
        onClicked: skin.host.close()
    }
}
