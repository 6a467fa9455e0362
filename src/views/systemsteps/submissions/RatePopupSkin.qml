pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tamo.Controls
import Tamo.Submissions

TitleWindowSkin {
    id: skin

    required property RatePopup host

    objectName: "ratePopup"
    implicitWidth: 500
    visible: host.visible
    title: host.title

    Row {
        id: rateSelector

        objectName: "rateSelector"
        Layout.alignment: Qt.AlignHCenter
        // The stars fill from the left in both languages, as a count does.
        LayoutMirroring.enabled: false
        spacing: skin.host.rateSelector.gap

        Repeater {
            model: skin.host.rateSelector.starCount

            RateStarButtonSkin {
                required property int index

                objectName: "star" + (index + 1)
                width: skin.host.rateSelector.starWidth
                height: width
                selected: index < skin.host.rateSelector.value
            }
        }

        TapHandler {
            onTapped: point => skin.host.rateSelector.click(point.position.x)
        }
    }

    TextBoxSkin {
        objectName: "comment"
        Layout.fillWidth: true
        lines: 3
        prompt: skin.host.commentHint
        text: skin.host.comment
        onEdited: text => skin.host.editComment(text)
    }

    SubmissionButtons {
        Layout.fillWidth: true
        host: skin.host
    }
}
