import QtQuick
import Tamo.Controls
import Tamo.Stage

// Every kind of bubble has the same size, so that a phrase which fits one fits them all.
Rectangle {
    id: skin

    required property SpeechBubble host

    visible: host.shown
    radius: host.kind === SpeechBubble.Thought ? height / 2 : Theme.panelRadius
    color: Theme.text

    NumberAnimation on opacity {
        running: skin.visible
        from: 0
        to: 1
        duration: 120
    }

    Picture {
        objectName: "speechBubbleLeft"
        x: 1 - width
        anchors.verticalCenter: parent.verticalCenter
        visible: skin.host.kind === SpeechBubble.Left
        source: "qrc:/pictures/speechBubbleLeft.svg"
    }

    Picture {
        objectName: "speechBubbleThought"
        x: -width
        y: 16
        visible: skin.host.kind === SpeechBubble.Thought
        source: "qrc:/pictures/speechBubbleThought.svg"
    }

    // It points at the large presenter, who stands a little left of the middle, or else at the media.
    Picture {
        objectName: skin.host.hasLargeExpert ? "speechBubbleUp" : "speechBubbleUpHiddenExpert"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: skin.host.hasLargeExpert ? -16 : 0
        y: 1 - height
        visible: skin.host.hasLargeExpert || skin.host.kind === SpeechBubble.ExpertHidden
        source: "qrc:/pictures/speechBubbleUp.svg"
    }

    Item {
        id: viewport

        anchors.centerIn: parent
        width: parent.width - 56
        height: 2 * speechBubbleText.lineHeight + 4
        clip: true

        Label {
            id: speechBubbleText

            objectName: "speechBubbleText"
            y: Math.max(0, (parent.height - height) / 2) - skin.host.text.scrollPosition
            width: parent.width
            height: lineCount * lineHeight + 4
            horizontalAlignment: hebrewMode ? Text.AlignRight : undefined
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            lineHeightMode: Text.FixedHeight
            lineHeight: hebrewMode ? 26 : 24
            size: 18
            color: Theme.ink
            text: skin.host.text.currentText
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: speechBubbleScrollbar.visible
        acceptedButtons: SkinContext.hasTouch ? Qt.LeftButton : Qt.NoButton
        onPressed: mouse => skin.host.text.beginDrag(mouse.y)
        onPositionChanged: mouse => skin.host.text.dragTo(mouse.y)
        onWheel: wheel => skin.host.text.scrollTo(skin.host.text.scrollPosition - wheel.angleDelta.y / 5)
    }

    ScrollBarSkin {
        id: speechBubbleScrollbar

        objectName: "speechBubbleScrollbar"
        anchors.verticalCenter: parent.verticalCenter
        x: speechBubbleText.hebrewMode ? 12 : parent.width - width - 12
        width: 10
        height: 48
        visible: !inactive
        orientation: Qt.Vertical
        trackPicture: "qrc:/pictures/speechBubbleTrack.svg"
        thumbPicture: "qrc:/pictures/speechBubbleThumb.svg"
        contentLength: speechBubbleText.height
        viewportLength: viewport.height
        value: skin.host.text.scrollPosition
        onMoved: value => skin.host.text.scrollTo(value)
    }

    Binding {
        target: skin.host.text
        property: "font"
        value: speechBubbleText.font
    }

    Binding {
        target: skin.host.text
        property: "width"
        value: viewport.width
    }

    Binding {
        target: skin.host.text
        property: "maximumScroll"
        value: speechBubbleText.height - viewport.height
    }
}
