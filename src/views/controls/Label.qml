import QtQuick
import Tamo.Controls

// Plain text in the font of the guide's language, shortened with an ellipsis where it does not fit.
Text {
    property bool hebrewMode: SkinContext.hebrewMode
    // The size in English. Hebrew letters need a little more to read as well.
    property int size: 16

    color: Theme.text
    font.family: hebrewMode ? "hebrewFont" : "quicksandFont"
    font.pixelSize: hebrewMode ? size + 2 : size
    font.bold: !hebrewMode
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
