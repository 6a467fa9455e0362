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
    // On a touch device the box can be exactly as high as its lines, with the room for a finger unseen around it.
    property bool fitsLinesOnTouch: false
    readonly property bool isFitted: fitsLinesOnTouch && SkinContext.hasTouch
    // What a single line of a fitted box leaves beneath it; 0 centres the line.
    property real bottomInset: 0
    // The height of a line as the editor lays it out.
    property real editorLineHeight: lineHeight

    readonly property color textColor: enabled && !readOnly ? Theme.accent : Theme.mutedText
    readonly property real lineHeight: Math.ceil(metrics.height)
    readonly property real linesHeight: SkinContext.hasTouch ? Math.max(27, 23 * lines) : lineHeight * lines
    // A single line stands in a row that is high enough for a finger, or in the first line of a fitted box,
    // where it may stand on an inset instead.
    readonly property real firstRowHeight: isFitted ? 27 : Theme.touchHeight
    readonly property bool standsOnInset: isFitted && lines === 1 && bottomInset > 0
    readonly property real textTop: standsOnInset ? firstRowHeight - bottomInset - editorLineHeight
                                                  : Math.round((firstRowHeight - lineHeight) / 2) - textArea.y
    readonly property real textBottom: standsOnInset ? bottomInset : textTop

    implicitWidth: 240
    implicitHeight: Math.max(linesHeight, grownHeight) + firstRowHeight - (SkinContext.hasTouch ? 27 : lineHeight)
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
        readonly property real fingerRoom: Math.max(0, (Theme.touchHeight - frame.height) / 2)

        anchors.fill: parent
        anchors.topMargin: -fingerRoom
        anchors.bottomMargin: -fingerRoom
        visible: !frame.readOnly
        cursorShape: Qt.IBeamCursor
        onClicked: frame.editor.forceActiveFocus()
    }

    Item {
        id: textArea

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: frame.isFitted ? 0 : 8
        anchors.bottomMargin: frame.isFitted ? 0 : 8
    }

    Label {
        id: promptDisplay

        x: textArea.x
        width: textArea.width
        height: frame.firstRowHeight
        visible: !frame.text && !frame.editor.activeFocus
        horizontalAlignment: Text.AlignLeft
        color: "#ADADAD"
        font.family: "Arial"
        font.pixelSize: 16
        font.bold: false
        font.italic: true
    }
}
