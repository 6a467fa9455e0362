import QtQuick
import QtQuick.Layouts
import Tamo.Controls
import Tamo.Dialogs

// The message box is the one dialog that does not follow the guide's language: it may come before there is one.
TitleWindowSkin {
    id: skin

    required property AlertPopup host

    implicitWidth: 480
    hebrewMode: false
    title: host.title
    spacing: 24

    Label {
        Layout.fillWidth: true
        Layout.fillHeight: true
        hebrewMode: false
        color: Theme.mutedText
        wrapMode: Text.Wrap
        maximumLineCount: 12
        text: skin.host.msg
    }

    ButtonSkin {
        Layout.alignment: Qt.AlignRight
        Layout.preferredWidth: 140
        hebrewMode: false
        label: "OK"
        onClicked: skin.host.close()
    }
}
