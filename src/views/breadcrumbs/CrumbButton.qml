import QtQuick
import Tamo.Controls

// What all crumbs share: the arrow with its glow, and a label that tells its whole text where it is cut off.
Item {
    id: crumb

    readonly property alias labelDisplay: labelDisplay
    property alias background: imgBackground.source
    property alias takesInput: button.enabled
    // Over the crumb, and not pressed elsewhere.
    readonly property bool isPointerOver: (button.skinState === Button.Over && !button.pressed) || button.skinState === Button.Down
    // By the button's own look, unless the crumb's host decides.
    property bool glowsOver: isPointerOver && button.skinState !== Button.Down
    property bool glowsDown: button.skinState === Button.Down

    signal pressBegan
    signal clicked

    Picture {
        id: imgBackground

        anchors.fill: parent
    }

    Picture {
        objectName: "glow"
        anchors.fill: parent
        visible: crumb.glowsOver || crumb.glowsDown
        source: crumb.glowsDown ? "qrc:/pictures/breadcrumbsDown.svg" : "qrc:/pictures/breadcrumbsOver.svg"
        opacity: crumb.glowsDown ? 0.35 : 0.1
    }

    Label {
        id: labelDisplay

        anchors.fill: parent
        size: 15
        maximumLineCount: 1
        horizontalAlignment: hebrewMode ? Text.AlignRight : Text.AlignLeft
    }

    Button {
        id: button

        anchors.fill: parent
        onPressBegan: crumb.pressBegan()
        onClicked: crumb.clicked()
    }

    // A hover that the area passes on reaches the items that hold it, not those beneath it, so the area lies
    // in the button while the button takes input. A button that takes none has no hover to share.
    ToolTipArea {
        parent: button.enabled ? button : crumb
        x: labelDisplay.x
        y: labelDisplay.y
        width: labelDisplay.width
        height: labelDisplay.height
        text: labelDisplay.visible && labelDisplay.truncated ? labelDisplay.text : ""
    }
}
