pragma ComponentBehavior: Bound
import QtQuick
import Tamo.Controls
import Tamo.Panels

Item {
    id: skin

    required property FormContainer host
    required property formLayout layout
    readonly property int rowsHeight: Math.ceil(contentGroup.height)

    x: layout.panel.x
    y: layout.panel.y
    width: layout.panel.width
    height: layout.panel.height
    visible: host.visible
    LayoutMirroring.enabled: SkinContext.hebrewMode
    LayoutMirroring.childrenInherit: true

    Picture {
        anchors.fill: parent
        anchors.bottomMargin: -5
        source: "qrc:/pictures/background_main.svg"
    }

    // A press beside a text box ends the typing.
    MouseArea {
        anchors.fill: parent
        onPressed: forceActiveFocus()
    }

    Label {
        id: titleDisplay

        anchors.left: parent.left
        anchors.leftMargin: skin.layout.title.x
        y: skin.layout.title.y - (header.visible ? 6 : 2)
        width: skin.layout.title.width
        height: skin.layout.title.height
        horizontalAlignment: Text.AlignLeft
        size: skin.layout.isSideBySide ? 16 : 18
        text: skin.host.title
    }

    Picture {
        id: header

        x: titleDisplay.x
        width: titleDisplay.width
        height: skin.layout.rows.y - 12
        visible: !skin.layout.isSideBySide && !skin.layout.isCollapsed
        source: "qrc:/pictures/header.svg"
    }

    // It is laid out even where it has no height, because the layout needs the height of its rows.
    AlwaysVisibleScrollerSkin {
        id: formScroller

        objectName: "formScroller"
        anchors.left: parent.left
        anchors.leftMargin: skin.layout.rows.x
        y: skin.layout.rows.y
        width: skin.layout.isCollapsed ? skin.layout.title.width : skin.layout.rows.width
        height: skin.layout.rows.height
        opacity: skin.layout.isCollapsed ? 0 : 1
        contentHeight: contentGroup.height

        Column {
            id: contentGroup

            width: formScroller.width
            spacing: 6

            Repeater {
                model: skin.host.rows

                FormItemSkin {
                    required property FormItem modelData
                    readonly property Flickable viewport: formScroller.viewport

                    width: contentGroup.width
                    host: modelData
                    sentSuccessfully: skin.host.sentSuccessfully
                    // The rows are laid out at once, so that their height counts the line just begun.
                    onCaretMoved: (top, bottom) => {
                        contentGroup.forceLayout();
                        viewport.contentY = Math.min(Math.max(y + bottom - viewport.height, Math.min(viewport.contentY, y + top)), Math.max(0, viewport.contentHeight - viewport.height));
                    }
                }
            }
        }
    }

    Item {
        id: buttonGroup

        readonly property real buttonWidth: skin.layout.isSideBySide ? width : 140

        anchors.left: parent.left
        anchors.leftMargin: skin.layout.buttons.x
        y: skin.layout.buttons.y
        width: skin.layout.buttons.width
        height: skin.layout.buttons.height
        visible: !skin.layout.isCollapsed

        FormButton {
            objectName: "resetButton"
            anchors.left: parent.left
            width: buttonGroup.buttonWidth
            visible: !(skin.host.onlyOnce && skin.host.sentSuccessfully)
            enabled: skin.host.canReset
            label: skin.host.resetCaption
            onClicked: skin.host.reset()
        }

        FormButton {
            objectName: "submitButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: buttonGroup.buttonWidth
            visible: !skin.host.noSubmit && !sentTime.text
            enabled: skin.host.canSubmit
            primary: true
            label: skin.host.submitCaption
            onClicked: skin.host.submit()
        }

        Label {
            id: sentTime

            objectName: "sentTime"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: skin.layout.isSideBySide ? parent.width : parent.width - buttonGroup.buttonWidth - 12
            height: Theme.touchHeight
            visible: text
            horizontalAlignment: skin.layout.isSideBySide ? Text.AlignHCenter : Text.AlignRight
            wrapMode: Text.Wrap
            size: 14
            color: Theme.go
            text: skin.host.sentTime
        }
    }
}
