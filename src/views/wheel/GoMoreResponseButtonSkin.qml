pragma ComponentBehavior: Bound
import QtQuick
import Tamo.Controls
import Tamo.Wheel

// A response in its slot beside the wheel. A group response unfolds its list above itself.
ResponseLook {
    id: skin

    required property GoMoreResponseButton host
    required property Item wheel
    // Where the list unfolds, over the trail up to the top edge of the screen. It lies where the view lies, in
    // a parent at the top edge, so the response's place in the view is its place there.
    required property Item listLayer

    // A finger lights the tab only with a press whose tap would count.
    readonly property bool isTabLit: SkinContext.hasTouch ? host.isTabLit : skinState === Button.Over

    // The bar of a list that scrolls stands just past the response's right edge, on both sides of the wheel,
    // so that the rows keep the response's width. On the right of the wheel that room has to be on the
    // screen, for any group: a short list too is cut where the screen is low.
    readonly property int barRoom: host.isGroup && host.isGo ? 14 : 0

    objectName: (host.isGo ? "go" : "more") + host.responsePosition
    x: host.isGo ? wheel.x + wheel.width - host.slotInset : wheel.x + host.slotInset - width
    y: parent.height - host.slotBottom - lineY - 22
    width: Math.min(implicitWidth, wheel.x + host.slotInset - 8 - barRoom)
    // With its tab, which so takes the pointer as well. A lower response lies over the foot of a higher one.
    height: 70
    opacity: host.isShown ? 1 : 0
    // What cannot be seen takes no taps.
    visible: opacity > 0
    enabled: host.enabled
    isOpen: host.isDown
    // A group stands pressed while its list or its tiles are open.
    isDown: skinState === Button.Down || host.isDown
    isLeftOfWheel: !host.isGo
    tint: host.isGo ? Theme.go : Theme.more
    textColor: isDown ? Theme.pressedText : host.isGroup ? Theme.ink : tint
    label: host.label
    hint: host.hint
    icon: host.roleImage
    background: host.isGroup || isDown ? host.backgroundDown : lookState === Button.Over ? host.backgroundOver : ""
    tab: !enabled ? host.tabDisabled : isDown ? host.tabDown : isTabLit ? host.tabOver : host.tabUp
    onTouchPressed: host.pressByTouch()
    onFingerLeft: host.fingerLeft()
    onClicked: host.click()

    Behavior on opacity {
        enabled: skin.host.isShown

        NumberAnimation {
            duration: skin.host.fadeDuration
        }
    }

    Picture {
        objectName: "verification"
        visible: skin.host.isVerified
        source: visible ? skin.host.verificationImage : ""
    }

    Picture {
        objectName: "groupIcon"
        visible: skin.host.isGroup
        source: visible ? skin.host.groupIconDown : ""
        rotation: skin.host.isDown ? 180 : 0
    }

    ListView {
        id: list

        objectName: "groupList"
        // Not one of the marks beside the label, and drawn over the trail.
        parent: skin.listLayer
        x: skin.x
        y: skin.y - height
        width: skin.width
        height: skin.host.listHeight
        visible: skin.host.isListOpen && skin.visible
        clip: true
        model: skin.host.rows
        verticalLayoutDirection: ListView.BottomToTop
        boundsBehavior: Flickable.StopAtBounds

        delegate: ResponseLook {
            id: row

            required property GroupResponseRow host
            required property int index
            // The rows that show at first come in one after the other from below. The lowest fades in as it
            // rises; each one above it shows whole from the start of its slide.
            readonly property bool slides: index < skin.host.slidingRowCount
            property real rise: slides ? 1 : 0
            property real shown: slides && index > 0 ? 0 : 1

            // A lower row is drawn over the rows above it, which so come out from behind it.
            z: -index
            width: list.width
            height: skin.host.rowHeight
            tint: skin.tint
            textColor: isDown ? Theme.pressedText : lookState === Button.Up ? Theme.text : Theme.ink
            isLeftOfWheel: skin.isLeftOfWheel
            textAlign: SkinContext.hebrewMode ? Text.AlignRight : Text.AlignLeft
            lineY: 46
            label: host.label
            // The release of the tap that answers may come after the response has gone.
            background: (lookState === Button.Up ? skin?.host.rowBackgroundUp : skin?.host.rowBackgroundOver) ?? ""
            transform: Translate {
                y: row.rise * row.height
            }
            opacity: index === 0 ? 1 - rise : shown
            onClicked: host.click()

            SequentialAnimation on rise {
                running: row.rise > 0

                PauseAnimation {
                    duration: Math.max(0, row.index) * skin.host.rowSlideDuration
                }

                PropertyAction {
                    target: row
                    property: "shown"
                    value: 1
                }

                NumberAnimation {
                    to: 0
                    duration: skin.host.rowSlideDuration
                }
            }

            Picture {
                visible: row.host.isVerified
                source: visible ? skin.host.verificationImage : ""
            }
        }
    }

    // Clear while the rows come in, so that nothing moves beside them.
    Item {
        id: barHolder

        parent: skin.listLayer
        x: list.x + list.width + 2
        y: list.y
        width: 10
        height: list.height
        visible: list.visible && skin.host.hasScrollBar

        SequentialAnimation on opacity {
            running: barHolder.visible

            PropertyAction {
                value: 0
            }

            PauseAnimation {
                duration: skin.host.slidingRowCount * skin.host.rowSlideDuration
            }

            PropertyAction {
                value: 1
            }
        }

        VScrollBarSkin {
            objectName: "groupListBar"
            anchors.fill: parent
            viewport: list
        }
    }

    WindowWatcher {
        parent: skin
        visible: skin.host.isListOpen
        inside: [list, barHolder, skin]
        onPressedOutside: skin.host.closeListFromOutside()
        onWindowResized: skin.host.closeListFromOutside()
    }

    Binding {
        target: skin.host
        property: "roomAbove"
        value: skin.y + skin.listLayer.y
    }
}
