import QtQuick
import QtQuick.Layouts
import Tamo.Controls
import Tamo.Submissions

TitleWindowSkin {
    id: skin

    required property FeedbackPopup host

    objectName: "feedbackPopup"
    implicitWidth: 500
    visible: host.visible
    title: host.title

    TextBoxSkin {
        objectName: "question"
        Layout.fillWidth: true
        // It grows with its lines, up to the limit; on a touch device it stays one line high and scrolls.
        lines: 1
        grows: !SkinContext.hasTouch
        fitsLinesOnTouch: true
        bottomInset: SkinContext.hebrewMode ? 9 : 6
        lineLimit: skin.host.suggestionLines
        prompt: skin.host.suggestionHint
        promptColor: "#AAAAAA"
        text: skin.host.suggestion
        onEdited: text => skin.host.editSuggestion(text)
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
