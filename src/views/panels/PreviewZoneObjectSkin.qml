import QtQuick
import Tamo.Panels

Item {
    id: skin

    required property PreviewZoneObject host

    ZoneContainerSkin {
        objectName: "zonePanel"
        host: skin.host.panel
    }
}
