import QtQuick
import Tamo.Controls

// An editor of wrapped text, `lines` high. With more text it scrolls or, if it `grows`, becomes higher.
TextFrame {
    id: box

    property bool grows: false

    // The user is typing between these heights of the box, for a scroller around it to keep in view.
    signal caretMoved(real top, real bottom)

    editor: input
    editorLineHeight: input.contentHeight / Math.max(1, input.lineCount)
    grownHeight: grows && input.lineCount > lines ? input.contentHeight : 0

    Flickable {
        id: viewport

        anchors.fill: parent
        contentHeight: input.height
        clip: true
        interactive: !box.grows && input.lineCount > box.lines
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: input

            readonly property real caretTop: cursorRectangle.top - topPadding

            width: viewport.width
            topPadding: box.textTop
            bottomPadding: box.textBottom
            horizontalAlignment: Text.AlignLeft
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            font: box.font
            color: box.textColor
            selectionColor: Theme.accent
            selectedTextColor: Theme.ink
            selectByMouse: !SkinContext.hasTouch
            readOnly: box.readOnly
            activeFocusOnPress: !readOnly
            activeFocusOnTab: !readOnly
            text: box.text
            onTextChanged: if (activeFocus) box.takeEdit(textDocument)
            onActiveFocusChanged: if (!activeFocus) box.focusLost()
            // The caret's line keeps the room of the first line below it, so that no other line shows in part.
            onCaretTopChanged: viewport.contentY = box.grows ? 0 : Math.min(caretTop, Math.max(viewport.contentY, cursorRectangle.bottom + topPadding - viewport.height))
            onCursorRectangleChanged: if (activeFocus) box.caretMoved(caretTop - viewport.contentY, caretTop - viewport.contentY + Theme.touchHeight)
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus()
        }
    }

    Rectangle {
        anchors.left: parent.right
        anchors.leftMargin: 3
        y: viewport.visibleArea.yPosition * viewport.height
        width: 4
        height: viewport.visibleArea.heightRatio * viewport.height
        radius: 2
        visible: viewport.interactive
        color: Theme.mutedText
    }
}
