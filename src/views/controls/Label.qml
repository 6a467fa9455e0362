import QtQuick
import Tamo.Controls

// Plain text in the font of the guide's language, shortened with an ellipsis where it does not fit.
Text {
    property bool hebrewMode: SkinContext.hebrewMode
    // The size in English. Hebrew letters need a little more to read as well.
    property int size: 16
    // A label that belongs to a text field takes the field's font on a touch device.
    property bool fieldFontOnTouch: false
    readonly property bool hasFieldFont: fieldFontOnTouch && SkinContext.hasTouch

    color: Theme.text
    font.family: hasFieldFont ? "Arial" : hebrewMode ? "hebrewFont" : "quicksandFont"
    font.pixelSize: hasFieldFont ? 16 : hebrewMode ? size + 2 : size
    font.bold: hasFieldFont || !hebrewMode
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
