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
    return {.stars = model.rating(),
            .comment = record.comments,
            .sentSuccessfully = record.sentSuccessfully,
            .sentTime = record.sentTime};
}

} // namespace

RatePopup::RatePopup(const SendContext& context, PopupParent* popupParent)
    : SubmissionPopup(context, popupParent, QStringLiteral("qrc:/Tamo/Submissions/RatePopupSkin.qml"),
                      context.model.feedback(), valuesOf(context.model))
    , m_model(context.model)
    , m_scheduler(context.scheduler)
{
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
    m_model.setRating(values.stars);
}

void RatePopup::saveRecord()
{
    m_model.saveRestore().saveTamoInfo();
}

Parcel RatePopup::pack() const
{
    const EmailCreator creator(m_model.language(), m_scheduler.now());
    const QString& guideName = m_model.document().name;
    return {.dataToSendToWebService = Parcel::Rating{},
            .subject = SUBJECT.in(m_model.language()).arg(guideName),
            .body = creator.createRatingReport(m_model.rating(), comment(), guideName),
            .csv = creator.createRatingCSV(m_model.rating(), comment(), guideName)};
}

SendDataPopup::LateSuccess RatePopup::lateSuccess() const
{
    return [&model = m_model](const QDateTime& sentTime) {
        model.feedback().sentSuccessfully = true;
        model.feedback().sentTime = sentTime;
        model.saveRestore().saveTamoInfo();
    };
}

} // namespace tamo
