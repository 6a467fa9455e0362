import QtQuick
import Tamo.Controls
import Tamo.Stage

// A text box or a caption.
Label {
    id: skin

    required property PreviewAnnotationObject host
    readonly property bool isCaption: skin.host.kind === AnnotationType.CAPTION

    horizontalAlignment: isCaption ? Text.AlignHCenter : undefined
    verticalAlignment: isCaption ? Text.AlignVCenter : Text.AlignTop
    wrapMode: Text.Wrap
    color: skin.host.color
    font.family: SkinContext.familyFor(skin.host.fontFamily)
    font.pixelSize: skin.host.fontSize
    font.bold: skin.host.bold
    font.italic: skin.host.italic
    font.underline: skin.host.underline
    text: skin.host.text
}
