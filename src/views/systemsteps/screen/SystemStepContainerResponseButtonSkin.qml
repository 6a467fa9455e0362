import QtQuick
import Tamo.Controls
import Tamo.SystemSteps
import Tamo.Wheel

// An answer of the system step screen, drawn like a response that points at the wheel.
ResponseLook {
    id: skin

    required property SystemStepContainerResponseButton host

    objectName: "systemStepButton:" + host.label
    visible: host.visible
    enabled: host.enabled
    opacity: host.isFadedIn ? 1 : 0
    tint: Theme.accent
    textColor: Theme.text
    label: host.label
    tab: host.tab(lookState)
    background: host.background(lookState)
    onClicked: host.click()

    Behavior on opacity {
        NumberAnimation {
            duration: skin.host.fadeDuration
        }
    }
}
