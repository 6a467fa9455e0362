import QtQuick
import Tamo.Controls
import Tamo.Dialogs

Button {
    id: skin

    required property CommonPopup host

    implicitWidth: 460
    implicitHeight: 180
    onClicked: host.close()

    Picture {
        anchors.fill: parent
        anchors.bottomMargin: -5
        source: "qrc:/pictures/background_main.svg"
    }

    Picture {
        x: 36
        y: 26
        source: "qrc:/pictures/logo.svg"
    }

    Label {
        x: 270
        y: 54
        hebrewMode: false
        size: 32
        color: Theme.accent
        text: "Zezivez"
    }

    Text {
        x: 270
        y: 100
        color: Theme.text
        font.family: "FbSpoilerEng"
        font.pixelSize: 18
        text: "Version 1.0"
    }
}
