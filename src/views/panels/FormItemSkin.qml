import QtQuick
import Tamo.Controls
import Tamo.Panels

Item {
    id: skin

    required property FormItem host
    // A form that has been sent can be read, and changed only after a reset.
    required property bool sentSuccessfully

    // The user is typing between these heights of the row.
    signal caretMoved(real top, real bottom)

    height: host.isCheckBox ? inputCheckbox.height : host.isTextBox ? inputText.y + inputText.height : title.height

    Label {
        id: title

        width: parent.width
        visible: !skin.host.isCheckBox
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        size: 14
        color: Theme.mutedText
        text: skin.host.title + (skin.host.isRequired ? " *" : "")
    }

    TextBoxSkin {
        id: inputText

        objectName: "input:" + skin.host.title
        y: title.height + 3
        width: parent.width
        visible: skin.host.isTextBox
        readOnly: skin.sentSuccessfully
        lines: skin.host.heightInLines
        grows: !SkinContext.hasTouch
        // On a touch screen the box is as low as its lines.
        fitsLinesOnTouch: true
        bottomInset: SkinContext.hebrewMode ? 9 : 6
        text: skin.host.text
        onEdited: text => skin.host.editText(text)
        onFocusLost: skin.host.saveEdit()
        onCaretMoved: (top, bottom) => skin.caretMoved(top > 0 ? y + top : 0, y + bottom)
    }

    CheckBoxSkin {
        id: inputCheckbox

        width: parent.width
        visible: skin.host.isCheckBox
        enabled: !skin.sentSuccessfully
        label: skin.host.title
        selected: skin.host.selected
        onClicked: skin.host.clickCheckBox()
    }
}
