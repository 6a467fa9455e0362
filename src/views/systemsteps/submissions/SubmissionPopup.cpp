#include "views/systemsteps/submissions/SubmissionPopup.h"

#include "model/FeedbackVO.h"
#include "model/TamoModel.h"
#include "platform/device/ClickGate.h"
#include "views/dialogs/DialogTexts.h"

namespace tamo {

namespace {
constexpr TextPair SENT{u"Sent: ", u"נשלח: "};
} // namespace

SubmissionPopup::SubmissionPopup(const SendContext& context, PopupParent* popupParent, QUrl skin,
                                 FeedbackVO& record, Values values)
    : m_context(context)
    , m_popupParent(popupParent)
    , m_skin(std::move(skin))
    , m_record(record)
    , m_values(std::move(values))
    , m_initialValues(m_values)
    , m_sendDialog(context)
{
    connect(&m_sendDialog, &SendDataOpener::openChanged, this, &SubmissionPopup::visibleChanged);
    connect(&m_sendDialog, &SendDataOpener::closed, this, &SubmissionPopup::onSendDialogClosed);
}

SubmissionPopup::~SubmissionPopup() = default;

EmailCreator SubmissionPopup::mailCreator() const
{
    return {language(), m_context.scheduler.now()};
}

QString SubmissionPopup::resetCaption() const
{
    return DialogTexts::RESET.in(language());
}

QString SubmissionPopup::submitCaption() const
{
    return DialogTexts::SUBMIT.in(language());
}

QString SubmissionPopup::sentTimeText() const
{
    if (!m_values.sentSuccessfully || !m_values.sentTime.isValid())
        return {};
    return SENT.in(language()) + DialogTexts::sentTimeText(m_values.sentTime, language());
}

void SubmissionPopup::completeCreation()
{
    if (m_record.inFailureState)
        openSendDialog(SendDataOpener::Start::InFailedState);
}

void SubmissionPopup::finish()
{
    store(Store::Device);
    const bool showsFailure = m_sendDialog.showsFailure();
    m_sendDialog.saveInfoAndClose();
    // Closing has stored the values again, as a send dialog that is gone shows no failure.
    m_record.inFailureState = showsFailure;
}

void SubmissionPopup::cancel()
{
    m_sendDialog.close();
    if (!m_values.sentSuccessfully)
        setValues(m_initialValues);
    store(Store::Device);
}

void SubmissionPopup::editComment(const QString& text)
{
    Values values = m_values;
    values.comment = text;
    edit(values, storeOfEdits());
}

void SubmissionPopup::reset()
{
    if (!m_context.clickGate.IsValidClick())
        return;
    setValues({});
    store(Store::Device);
}

void SubmissionPopup::submit()
{
    if (!m_context.clickGate.IsValidClick() || m_values.sentSuccessfully)
        return;
    store(Store::Device);
    openSendDialog(SendDataOpener::Start::AskingForName);
}

Language SubmissionPopup::language() const
{
    return m_context.model.language();
}

void SubmissionPopup::edit(const Values& values, Store store)
{
    setValues(values);
    if (store != Store::Nowhere)
        this->store(store);
}

void SubmissionPopup::store(Store store, FailureNote note)
{
    m_record.comments = m_values.comment;
    m_record.sentSuccessfully = m_values.sentSuccessfully;
    m_record.sentTime = m_values.sentTime;
    if (note == FailureNote::Renewed)
        m_record.inFailureState = m_sendDialog.showsFailure();
    writeOwnValues(m_values);
    if (store == Store::Device)
        saveRecord();
}

void SubmissionPopup::setValues(const Values& values)
{
    const bool wasSent = m_values.sentSuccessfully;
    if (values == m_values)
        return;
    m_values = values;
    emit valuesChanged();
    if (wasSent != m_values.sentSuccessfully)
        emit sentSuccessfullyChanged();
}

void SubmissionPopup::openSendDialog(SendDataOpener::Start start)
{
    m_sendDialog.open(pack(), start, m_popupParent, lateSuccess());
}

void SubmissionPopup::onSendDialogClosed(const QDateTime& sentTime)
{
    if (sentTime.isValid()) {
        Values values = m_values;
        values.sentSuccessfully = true;
        values.sentTime = sentTime;
        setValues(values);
        m_initialValues = m_values;
        // A failure noted before has been answered: the next visit must not offer to send it again.
        m_record.inFailureState = false;
    }
    store(Store::Device, failureNoteOnSendDialogClose());
}

} // namespace tamo
