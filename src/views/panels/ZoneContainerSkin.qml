pragma ComponentBehavior: Bound

import QtQuick
import Tamo.Controls
import Tamo.Panels

Item {
    id: skin

    required property ZoneContainer host
    // The space between the edge of a tile and its face.
    readonly property int tileInset: 8

    x: host.grid.panel.x
    y: host.grid.panel.y
    width: host.grid.panel.width
    height: host.grid.panel.height
    // A Hebrew reader finds the first choice at the right, as in the forms and dialogs.
    LayoutMirroring.enabled: SkinContext.hebrewMode
    LayoutMirroring.childrenInherit: true

    Rectangle {
        y: 5
        width: parent.width
        height: parent.height
        radius: Theme.panelRadius
        color: "#30000000"
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.panelRadius
        color: Theme.panel
    }

    // The media under the panel take no clicks through it.
    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: heading

        x: scroll.x + skin.tileInset
        width: scroll.width - 2 * skin.tileInset
        height: skin.host.grid.isTight ? scroll.y : scroll.y - 22
        visible: width > 0

        Label {
            anchors.left: parent.left
            anchors.right: help.visible ? help.left : parent.right
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            size: skin.host.grid.isTight ? 16 : 18
            maximumLineCount: 1
            color: skin.host.color1
            text: skin.host.label
        }

        Picture {
            id: help

            objectName: "zoneHelp"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: !SkinContext.hasTouch
            source: "qrc:/pictures/zoneHelp.svg"

            ToolTipArea {
                anchors.fill: parent
                text: skin.host.toolTipQuestion
            }
        }

        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: 1
            visible: !skin.host.grid.isTight
            color: Theme.line
        }
    }

    AlwaysVisibleScrollerSkin {
        id: scroll

        x: skin.host.grid.viewport.x
        y: skin.host.grid.viewport.y
        width: skin.host.grid.viewport.width
        height: skin.host.grid.viewport.height
        contentHeight: contentGroup.height

        Grid {
            id: contentGroup

            columns: skin.host.grid.columns
            rowSpacing: skin.host.grid.rowSpacing

            Repeater {
                model: skin.host.tiles

                ZoneTitleSkin {
                    panel: skin.host
                    inset: skin.tileInset
                }
            }
        }
    }
}
