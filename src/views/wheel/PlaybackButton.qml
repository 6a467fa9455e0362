import QtQuick
import Tamo.Controls
import Tamo.Wheel

// A playback button in a slot of the wheel. It speaks for the player, not for the user, so it takes the accent.
ResponseLook {
    required property Item wheel
    required property Media media
    required property int slot

    x: isLeftOfWheel ? wheel.x + media.slotInsets[slot] - width : wheel.x + wheel.width - media.slotInsets[slot]
    y: parent.height - media.slotBottoms[slot] - lineY - 22
    width: Math.min(implicitWidth - 50, wheel.x + media.slotInsets[slot] - 8)
    tint: Theme.accent
    textColor: Theme.text
    textAlign: Text.AlignLeft
    tab: "qrc:/pictures/playbackChoopChick" + ["Top", "Mid"][slot] + (isLeftOfWheel ? "Left" : "Right") + ".svg"
}
