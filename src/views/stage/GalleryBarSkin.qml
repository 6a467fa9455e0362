pragma ComponentBehavior: Bound

import QtQuick
import Tamo.Controls
import Tamo.Stage

Row {
    id: skin

    required property GalleryBar host

    Repeater {
        model: skin.host.buttons

        Row {
            id: place

            required property int index
            required property bool modelData
            readonly property string pictures: modelData ? "qrc:/pictures/galleryInstruction"
                                                         : "qrc:/pictures/regularInstruction"

            Picture {
                objectName: "gallerySeparator"
                visible: place.index === skin.host.firstGalleryIndex
                source: "qrc:/pictures/gallerySeparator.svg"
            }

            ImageToggleButtonSkin {
                objectName: "galleryButton" + place.index
                height: 15
                selected: place.index === skin.host.selectedIndex
                enabled: !selected
                upSkin: place.pictures + "_up.svg"
                overSkin: place.pictures + "_over.svg"
                downSkin: place.pictures + "_down.svg"
                disabledSkin: place.pictures + "_disabled.svg"
                upSelectedSkin: place.pictures + "_selected_up.svg"
                overSelectedSkin: place.pictures + "_selected_over.svg"
                downSelectedSkin: place.pictures + "_selected_down.svg"
                disabledSelectedSkin: place.pictures + "_selected_disabled.svg"
                onClicked: skin.host.switchToGalleryButton(place.index)

                // A finger may land a little above or below the dot.
                containmentMask: Item {
                    y: -8
                    width: 24
                    height: 36
                }
            }
        }
    }
}
