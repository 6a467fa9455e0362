pragma Singleton
import QtQuick

// The player's colours and measures. The build hands the colours on to the pictures.
QtObject {
    readonly property color ink: "#141B21"
    readonly property color panel: "#1E2830"
    readonly property color raised: "#2C3A45"
    readonly property color raisedOver: "#3A4B58"
    readonly property color line: "#4A5D6B"
    readonly property color scrim: "#80000000"
    // The chrome of a video's controls in full screen.
    readonly property color chrome: "#CCCCCC"

    readonly property color text: "#FFFFFF"
    readonly property color mutedText: "#B9C6CF"
    readonly property color disabledText: "#B2B2B2"
    // The label of a response, or of a row of its list, while it is pressed.
    readonly property color pressedText: "#000000"

    readonly property color accent: "#00B0D8"
    readonly property color accentOver: "#3CC8E8"
    readonly property color accentDown: "#0098BC"
    readonly property color accentShade: "#17495A"
    readonly property color go: "#B7D433"
    readonly property color goShade: "#3B4A22"
    readonly property color more: "#FBE924"
    readonly property color moreShade: "#4A4420"

    readonly property color step: "#1F6A8A"
    readonly property color systemStep: "#5B4A8C"
    readonly property color pathA: "#4F6B1E"
    readonly property color pathB: "#2F6B35"
    readonly property color pathC: "#1F6B57"
    readonly property color moreA: "#7D5A14"
    readonly property color moreB: "#8A4F17"
    readonly property color moreC: "#6F6212"
    readonly property color morePathA: "#66661A"
    readonly property color morePathB: "#7A5530"
    readonly property color morePathC: "#59622F"

    readonly property int panelRadius: 16
    readonly property int buttonRadius: 10
    readonly property int fieldRadius: 8
    readonly property int panelPadding: 24
    readonly property int touchHeight: 44
    readonly property real disabledOpacity: 0.5
}
