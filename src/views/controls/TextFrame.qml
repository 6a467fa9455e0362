import QtQuick
import Tamo.Controls

// The frame, font and prompt of an editor of text. The editor goes into `textArea`.
TextBox {
    id: frame

    required property Item editor
    default property alias content: textArea.data
    readonly property alias textArea: textArea
    readonly property alias font: metrics.font
    // Shown while the box is empty and does not have the focus.
    property alias prompt: promptDisplay.text
    property alias promptColor: promptDisplay.color
    property bool readOnly: false
    // The height in lines, and that of the text where it may take more.
    property int lines: 1
    property real grownHeight: 0
    // A height set by the box's user, which may be lower than a finger needs; 0 sizes the box by its lines.
    property real fixedHeight: 0
    // What a single line leaves beneath it in a box of fixed height.
    property real bottomInset: 0
    readonly property bool isFixed: fixedHeight > 0
    // The height of a line as the editor lays it out.
    property real editorLineHeight: lineHeight

    readonly property color textColor: enabled && !readOnly ? Theme.accent : Theme.mutedText
    readonly property real lineHeight: Math.ceil(metrics.height)
    readonly property real linesHeight: SkinContext.hasTouch ? Math.max(27, 23 * lines) : lineHeight * lines
    // Centres a single line in a box that is high enough for a finger, and each line in its share of a box of
    // fixed height, save a single one, which stands on its inset.
    readonly property real textTop: !isFixed ? Math.round((Theme.touchHeight - lineHeight) / 2) - textArea.y
                                    : lines > 1 ? Math.round((fixedHeight / lines - lineHeight) / 2)
                                    : fixedHeight - bottomInset - editorLineHeight
    readonly property real textBottom: isFixed && lines === 1 ? bottomInset : 0

    implicitWidth: 240
    implicitHeight: isFixed ? fixedHeight : Math.max(linesHeight, grownHeight) + Theme.touchHeight - (SkinContext.hasTouch ? 27 : lineHeight)
    // What cannot be seen must not take keys.
    onVisibleChanged: editor.focus = false

    FontMetrics {
        id: metrics

        font.family: SkinContext.hasTouch ? "Arial" : SkinContext.hebrewMode ? "hebrewFont" : "quicksandFont"
        font.pixelSize: 16
        font.bold: SkinContext.hasTouch || !SkinContext.hebrewMode
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.fieldRadius
        color: frame.enabled && !frame.readOnly ? Theme.ink : "transparent"
        border.width: frame.editor.activeFocus ? 2 : 1
        border.color: frame.editor.activeFocus ? Theme.accent : Theme.line
    }

    MouseArea {
        anchors.fill: parent
        visible: !frame.readOnly
        cursorShape: Qt.IBeamCursor
        onClicked: frame.editor.forceActiveFocus()
    }

    Item {
        id: textArea

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: frame.isFixed ? 0 : 8
        anchors.bottomMargin: frame.isFixed ? 0 : 8
    }

    Label {
        id: promptDisplay

        x: textArea.x
        width: textArea.width
        height: Math.min(frame.height, Theme.touchHeight)
        visible: !frame.text && !frame.editor.activeFocus
        horizontalAlignment: Text.AlignLeft
        color: "#ADADAD"
        font.family: "Arial"
        font.pixelSize: 16
        font.bold: false
        font.italic: true
    }
}
