import QtQuick
import Tamo.Controls

// Something that the user can say: a label on a line, with a tab that points at the wheel. A finger lights the
// tab from its press until it moves off. A press sinks the background by a pixel, and the row of the label and
// its pictures with it, from 4 to 5.
TouchPressButton {
    id: button

    // The colour of the line, and the pictures for the present state.
    required property color tint
    property alias tab: imgChoopchick.source
    property alias background: imgBackground.source

    property bool isLeftOfWheel: false
    property real lineY: 47
    property color textColor: tint
    property alias textAlign: labelDisplay.horizontalAlignment
    // A picture before the label, and a small line of text below it.
    property alias icon: iconDisplay.source
    property alias hint: hintDisplay.text
    // Pictures at the end that is far from the wheel.
    default property alias marks: marksRow.data

    // Pressed, or held down by what it stands for.
    property bool isDown: skinState === Button.Down

    lightsOnPress: true
    implicitWidth: 310
    implicitHeight: 49

    Item {
        y: button.isDown ? 1 : 0
        width: button.width
        height: button.lineY + 1

        Rectangle {
            x: 10
            y: button.lineY - 1
            width: parent.width - 20
            height: 2
            radius: 1
            color: button.enabled ? button.tint : Theme.line
        }

        Picture {
            id: imgChoopchick

            x: button.isLeftOfWheel ? parent.width - width : 0
            y: button.lineY
        }
    }

    // Over the line, which it hides where it is drawn.
    Picture {
        id: imgBackground

        y: button.isDown ? 1 : 0
        width: button.width
        height: button.lineY + 1
    }

    // The marks stand at the end far from the wheel. The role picture stands against the label, before it in
    // the label's direction: on its left in English and on its right in Hebrew.
    Item {
        id: grp

        readonly property real iconRoom: iconDisplay.visible && iconDisplay.width ? iconDisplay.width + 8 : 0
        readonly property real marksRoom: marksRow.visible && marksRow.width ? marksRow.width + 6 : 0
        // The room beside the marks, for the picture and the label.
        readonly property real roomLeft: button.isLeftOfWheel ? marksRoom : 0
        readonly property real roomRight: width - (button.isLeftOfWheel ? 0 : marksRoom)
        readonly property bool isIconOnTheRight: labelDisplay.horizontalAlignment === Text.AlignRight

        objectName: "grp"
        x: 16
        y: button.isDown ? 5 : 4
        width: button.width - 32
        height: imgBackground.height - 8

        // A response that cannot be taken shows none of its marks, and its label takes their room.
        Picture {
            id: iconDisplay

            objectName: "roleImage"
            x: grp.isIconOnTheRight ? grp.roomRight - width : grp.roomLeft
            anchors.verticalCenter: parent.verticalCenter
            visible: button.enabled
        }

        Row {
            id: marksRow

            x: button.isLeftOfWheel ? 0 : parent.width - width
            anchors.verticalCenter: parent.verticalCenter
            visible: button.enabled
            spacing: 4
        }

        Column {
            x: grp.roomLeft + (grp.isIconOnTheRight ? 0 : grp.iconRoom)
            anchors.verticalCenter: parent.verticalCenter
            width: grp.roomRight - grp.roomLeft - grp.iconRoom
            spacing: hintDisplay.hebrewMode ? -3 : 0

            Label {
                id: labelDisplay

                width: parent.width
                horizontalAlignment: button.isLeftOfWheel || hebrewMode ? Text.AlignRight : Text.AlignLeft
                maximumLineCount: 1
                color: button.enabled ? button.textColor : Theme.disabledText
                text: button.label
            }

            Label {
                id: hintDisplay

                width: parent.width
                visible: text !== ""
                horizontalAlignment: labelDisplay.horizontalAlignment
                size: 12
                color: Theme.mutedText
            }
        }
    }

    ToolTipArea {
        y: imgBackground.y
        width: button.width
        height: imgBackground.height
        visible: labelDisplay.truncated
        text: button.label
    }
}
