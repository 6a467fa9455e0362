/*
 * Binds the shared submission dialog to the feedback record of one step. The constructor loads the
 * record's suggestion and comment into the base. Edits go back through edit() with Store::Device,
 * upon which the base calls writeOwnValues() and then saveRecord(). The step is held by reference
 * and must outlive the popup.
 */
#include "views/systemsteps/submissions/FeedbackPopup.h"

#include "model/TamoModel.h"
#include "progress/mail/EmailCreator.h"

namespace tamo {

namespace {

constexpr TextPair TITLE{u"What would you have liked to say here?", u"מה היית רוצה לומר כאן?"};
constexpr TextPair COMMENT_HINT{u"Anything else you would like to tell us?", u"עוד משהו שתרצה לספר לנו?"};
constexpr TextPair HINT_TEXT{u"I'd like help with...", u"מה אני עושה אם..."};
constexpr TextPair SUBJECT{u"Response submitted for the Wizlet: '%1'!",
                           u"הצעה לתגובה נשלחה עבור הויזלט: '%1'!"};

SubmissionPopup::Values valuesOf(const StepVO& step)
{
    const FeedbackVO& record = step.feedback();
    return {.suggestion = record.detailText, .comment = record.comments};
}

} // namespace

FeedbackPopup::FeedbackPopup(const SendContext& context, PopupParent* popupParent, StepVO& step)
    : SubmissionPopup(context, popupParent, QStringLiteral("qrc:/Tamo/Submissions/FeedbackPopupSkin.qml"),
                      SubmissionRecord::feedbackOn(step.id()), step.feedback(), valuesOf(step))
    , m_step(step)
{
}

QString FeedbackPopup::title() const
{
    return TITLE.in(language());
}

QString FeedbackPopup::commentHint() const
{
    return COMMENT_HINT.in(language());
}

QString FeedbackPopup::suggestionHint() const
{
    return HINT_TEXT.in(language());
}

void FeedbackPopup::editSuggestion(const QString& text)
{
    // Starts from a copy of the current values so that the comment survives the edit.
    Values values = this->values();
    values.suggestion = text;
    edit(values, storeOfEdits());
}

void FeedbackPopup::writeOwnValues(const Values& values)
{
    // The base writes the comment into this same record, which the constructor handed to it as
    // step.feedback().
    m_step.feedback().detailText = values.suggestion;
}

void FeedbackPopup::saveRecord()
{
    model().saveRestore().saveStepInfo();
}

Parcel FeedbackPopup::pack() const
{
    const EmailCreator creator = mailCreator();
    const QString& guideName = model().document().name;
    // The parcel points to the step itself, while the texts are those at the moment of packing. A
    // guide named Tea gives the English subject "Response submitted for the Wizlet: 'Tea'!".
    return {.dataToSendToWebService = &m_step,
            .subject = SUBJECT.in(language()).arg(guideName),
            .body = creator.createFeedbackReport(suggestion(), comment(), m_step.label(), guideName),
            .csv = creator.createFeedbackCSV(suggestion(), comment(), m_step.label(), guideName)};
}

} // namespace tamo
