import QtQuick
import Tamo.Controls
import Tamo.Stage

// Chooses the skin of each kind of object on the stage. Every one of them fills the group.
Item {
    id: skin

    required property MediaGroup host
    readonly property PreviewPanelObject panel: host.panel

    Binding {
        target: skin.host
        property: "size"
        value: Qt.size(skin.width, skin.height)
    }

    Repeater {
        model: skin.host.mediaObjects

        SkinLoader {
            required property PreviewMediaObject modelData

            anchors.fill: parent
            host: modelData
            source: modelData?.isVideo ? "qrc:/Tamo/Stage/PreviewVideoObjectSkin.qml"
                                       : "qrc:/Tamo/Stage/PreviewImageObjectSkin.qml"
        }
    }

    SkinLoader {
        anchors.fill: parent
        visible: skin.panel?.visible ?? false
        host: skin.panel?.kind === PreviewPanelObject.Zone ? skin.panel : null
        source: "qrc:/Tamo/Panels/PreviewZoneObjectSkin.qml"
    }

    SkinLoader {
        anchors.fill: parent
        visible: skin.panel?.visible ?? false
        host: skin.panel?.kind === PreviewPanelObject.Form ? skin.panel : null
        source: "qrc:/Tamo/Panels/PreviewFormObjectSkin.qml"
    }
}
