/*
 * Binds the shared submission dialog to the rating of the guide. Stars take a round trip: a click
 * in the selector becomes an edit of the base's values, and the resulting valuesChanged sets the
 * selector, so a reset or a cancel moves the stars by the same path. The comment lives in the
 * guide's feedback record, the stars apart from it in the model.
 */
#include "views/systemsteps/submissions/RatePopup.h"

#include "model/TamoModel.h"
#include "progress/mail/EmailCreator.h"

namespace tamo {

namespace {

constexpr TextPair TITLE{u"What do you think of this Wizlet?", u"מה דעתך על הויזלט?"};
constexpr TextPair COMMENT_HINT{u"Short and clear, thanks!", u"ברור וקצר, תודה!"};
constexpr TextPair SUBJECT{u"The Wizlet: '%1' was reviewed!", u"ביקורת נשלחה עבור הויזלט: '%1'!"};

SubmissionPopup::Values valuesOf(const TamoModel& model)
{
    const FeedbackVO& record = model.feedback();
    return {.stars = model.rating(), .comment = record.comments};
}

} // namespace

RatePopup::RatePopup(const SendContext& context, PopupParent* popupParent)
    : SubmissionPopup(context, popupParent, QStringLiteral("qrc:/Tamo/Submissions/RatePopupSkin.qml"),
                      SubmissionRecord::rating(), context.model.feedback(), valuesOf(context.model))
{
    // Set by hand once, because the base filled its values before the connection below existed.
    m_rateSelector.setValue(values().stars);
    connect(this, &SubmissionPopup::valuesChanged, this, [this] { m_rateSelector.setValue(values().stars); });
    // A click alone is not stored, but whatever stores next takes the stars along.
    connect(&m_rateSelector, &RateSelector::clicked, this, [this](int stars) {
        Values edited = values();
        edited.stars = stars;
        edit(edited, Store::Nowhere);
    });
}

QString RatePopup::title() const
{
    return TITLE.in(language());
}

QString RatePopup::commentHint() const
{
    return COMMENT_HINT.in(language());
}

void RatePopup::writeOwnValues(const Values& values)
{
    model().setRating(values.stars);
}

void RatePopup::saveRecord()
{
    model().saveRestore().saveTamoInfo();
}

Parcel RatePopup::pack() const
{
    const EmailCreator creator = mailCreator();
    const QString& guideName = model().document().name;
    // The rating is read from the model, not from values(): submit() stores before it packs, so
    // clicked stars are already there.
    return {.dataToSendToWebService = Parcel::Rating{},
            .subject = SUBJECT.in(language()).arg(guideName),
            .body = creator.createRatingReport(model().rating(), comment(), guideName),
            .csv = creator.createRatingCSV(model().rating(), comment(), guideName)};
}

} // namespace tamo
