pragma ComponentBehavior: Bound
import QtQuick
import Tamo.Breadcrumbs

Item {
    id: skin

    required property Breadcrumbs host

    clip: true

    Binding {
        target: skin.host
        property: "width"
        value: skin.width
    }

    Item {
        id: contentGroup

        property real overflow: skin.host.overflow

        x: crumbButtonHome.x + crumbButtonHome.width - overflow
        height: parent.height

        Behavior on overflow {
            NumberAnimation {
                duration: skin.host.crumbButtonHome.animationDuration
                easing.type: Easing.InOutSine
            }
        }

        Repeater {
            model: skin.host.crumbs

            CrumbButtonDefaultSkin {
                height: contentGroup.height
                takesInput: skin.host.takesInput && host.takesPointer
                onClicked: skin.host.clickCrumb(host)
            }
        }
    }

    CrumbButtonHomeSkin {
        id: crumbButtonHome

        objectName: "crumbButtonHome"
        height: parent.height
        host: skin.host.crumbButtonHome
        takesInput: skin.host.takesInput
        onClicked: skin.host.clickHome()
    }
}
