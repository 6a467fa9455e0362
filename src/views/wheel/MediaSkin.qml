import QtQuick
import Tamo.Wheel

Item {
    id: skin

    required property Media host

    Wheel {}
}
