import QtQuick
import QtQuick.Layouts
import Tamo.Controls

// The frame of every dialog and panel: a title over a line, and the content in a column. Hebrew mirrors it.
Item {
    id: frame

    default property alias content: contentGroup.data
    property alias title: titleDisplay.text
    property alias titleColor: titleDisplay.color
    property alias spacing: contentGroup.spacing
    property bool hebrewMode: SkinContext.hebrewMode
    readonly property int padding: Theme.panelPadding

    implicitWidth: Math.max(76, Math.max(titleDisplay.implicitWidth, contentGroup.implicitWidth) + 2 * padding)
    implicitHeight: Math.max(76, titleArea.height + contentGroup.anchors.topMargin + contentGroup.implicitHeight + padding)
    LayoutMirroring.enabled: hebrewMode
    LayoutMirroring.childrenInherit: true

    Picture {
        anchors.fill: parent
        anchors.bottomMargin: -5
        source: "qrc:/pictures/background_main.svg"
    }

    // What lies under the frame gets no input through it. A press beside a text box ends the typing.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPressed: forceActiveFocus()
    }

    Picture {
        id: titleArea

        x: frame.padding
        width: parent.width - 2 * frame.padding
        height: frame.title ? titleDisplay.implicitHeight + 36 : 0
        source: "qrc:/pictures/header.svg"

        Label {
            id: titleDisplay

            objectName: "titleDisplay"
            anchors.fill: parent
            anchors.topMargin: 4
            horizontalAlignment: Text.AlignLeft
            hebrewMode: frame.hebrewMode
            size: 18
            maximumLineCount: 2
        }
    }

    ColumnLayout {
        id: contentGroup

        anchors.top: titleArea.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: frame.padding
        anchors.topMargin: frame.title ? 20 : frame.padding
        spacing: 12
    }
}
