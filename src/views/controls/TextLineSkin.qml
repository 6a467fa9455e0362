import QtQuick
import Tamo.Controls

// An editor of a single line, which moves sideways when the text is longer than the box.
TextFrame {
    id: box

    editor: input

    TextInput {
        id: input

        anchors.fill: parent
        topPadding: box.textTop
        clip: true
        horizontalAlignment: Text.AlignLeft
        font: box.font
        color: box.textColor
        selectionColor: Theme.accent
        selectedTextColor: Theme.ink
        selectByMouse: !SkinContext.hasTouch
        readOnly: box.readOnly
        activeFocusOnTab: !readOnly
        text: box.text
        onTextEdited: box.edited(text)
        onAccepted: focus = false
        onActiveFocusChanged: if (!activeFocus) box.focusLost()
    }
}
