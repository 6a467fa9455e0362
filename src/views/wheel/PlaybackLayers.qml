import QtQuick
import Tamo.Controls
import Tamo.Wheel

// What a playback button draws, bottom to top: the tab toward the wheel, the line under the caption, the
// caption and its icon. The button's skin fixes where they stand, and where they go when it is pressed.
Item {
    id: layers

    required property TouchPressButton button
    // The prefix of the button's own pictures.
    required property string pictures
    required property string caption
    property alias icon: iconDisplay.source

    required property point tabAt
    required property point tabPressedAt
    property real upperPressedY: 1
    required property real iconY
    required property real iconPressedY

    readonly property bool isPressed: button.skinState === Button.Down
    readonly property real captionY: isPressed ? iconPressedY : iconY

    anchors.fill: parent

    Picture {
        objectName: "choopChick"
        x: layers.isPressed ? layers.tabPressedAt.x : layers.tabAt.x
        y: layers.isPressed ? layers.tabPressedAt.y : layers.tabAt.y
        source: "qrc:/pictures/" + layers.pictures + (layers.button.showsOverLook ? "_choopChick_over" : "_choopChick_up") + ".svg"
    }

    Picture {
        objectName: "btnOver"
        y: layers.isPressed ? layers.upperPressedY : 0
        visible: layers.button.enabled
        source: "qrc:/pictures/" + layers.pictures + (SkinContext.hebrewMode ? "_btnOverHe" : "_btnOverEn") + ".svg"
    }

    Label {
        x: SkinContext.hebrewMode ? 10 : 36
        y: layers.captionY
        width: layers.width - 46
        height: iconDisplay.height
        horizontalAlignment: SkinContext.hebrewMode ? Text.AlignRight : Text.AlignLeft
        color: !layers.button.enabled ? Theme.disabledText : layers.button.showsOverLook ? Theme.accentOver : Theme.text
        text: layers.caption
    }

    Picture {
        id: iconDisplay

        x: SkinContext.hebrewMode ? layers.width - 10 - width : 10
        y: layers.captionY
    }
}
