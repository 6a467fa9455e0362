import QtQuick
import Tamo.Controls

// The button of dialogs and forms. The one that the user most likely wants is primary.
ImageButtonSkin {
    property bool primary: false
    readonly property string family: primary ? "qrc:/pictures/primaryButton" : "qrc:/pictures/formButton"

    upSkin: family + "Up.svg"
    overSkin: family + "Over.svg"
    downSkin: family + "Down.svg"
    disabledSkin: "qrc:/pictures/formButtonDisabled.svg"
    labelColor: primary ? Theme.ink : Theme.text
    // This comes before the click is acted on, so a text box hands in what is still being composed.
    onClicked: forceActiveFocus()
}
