import QtQuick
import Tamo.Controls
import Tamo.Dialogs

Item {
    id: skin

    required property PopupsController host

    Repeater {
        model: skin.host.popups

        delegate: Item {
            id: place

            required property PlacedPopup host
            readonly property rect area: host.popupParent ? host.popupParent.bounds : Qt.rect(0, 0, width, height)

            anchors.fill: parent

            NumberAnimation on opacity {
                from: 0
                to: 1
                duration: 120
            }

            Rectangle {
                objectName: "modalCover"
                anchors.fill: parent
                visible: place.host.modal
                color: Theme.scrim

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    hoverEnabled: true
                    onPressed: place.host.popup.pressedOutside()
                    onWheel: wheel => wheel.accepted = true
                }
            }

            SkinLoader {
                x: Math.round(Math.max(0, Math.min(place.area.x + (place.area.width - width) / 2, place.width - width)))
                y: Math.round(Math.max(0, Math.min(place.area.y + (place.area.height - height) / 2, place.height - height)))
                width: Math.min(implicitWidth, place.width)
                height: Math.min(implicitHeight, place.height)
                // Typing must not reach a field beneath a modal dialog.
                focus: place.host.modal
                source: place.host.popup.skin
                host: place.host.popup
            }
        }
    }
}
