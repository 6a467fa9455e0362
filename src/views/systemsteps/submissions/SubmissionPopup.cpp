/*
 * Keeps a working copy of a record's values and moves it between the dialog, the model and the
 * device. Edits pass through edit() to storeStep() and store(), which writes the comment itself
 * and leaves the rest to the subclass hooks. Sending packs the values into a parcel for the send
 * dialog, while followRecord() mirrors the sent state that Submissions reports. completeCreation()
 * is a separate call after construction, and finish() and cancel() are the two ways to end a
 * visit.
 */
#include "views/systemsteps/submissions/SubmissionPopup.h"

#include "core/Assign.h"
#include "model/FeedbackVO.h"
#include "model/TamoModel.h"
#include "platform/device/ClickGate.h"
#include "views/dialogs/DialogTexts.h"

namespace tamo {

namespace {
constexpr TextPair SENT{u"Sent: ", u"נשלח: "};
} // namespace

// Members are initialised in the order of their declaration: submissions() needs m_context, and
// the two initial copies need m_values and m_sent.
SubmissionPopup::SubmissionPopup(const SendContext& context, PopupParent* popupParent, QUrl skin,
                                 SubmissionRecord record, FeedbackVO& feedback, Values values)
    : m_context(context)
    , m_popupParent(popupParent)
    , m_skin(std::move(skin))
    , m_record(record)
    , m_feedback(feedback)
    , m_values(std::move(values))
    , m_sent{submissions().isSent(record), submissions().sentTime(record)}
    , m_initialValues(m_values)
    , m_initialSent(m_sent)
    , m_sendDialog(context)
{
    connect(&m_sendDialog, &SendDataOpener::openChanged, this, &SubmissionPopup::visibleChanged);
    connect(&m_sendDialog, &SendDataOpener::closed, this, &SubmissionPopup::onSendDialogClosed);
    submissions().follow(m_record, this, [this] { followRecord(); });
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
    if (!m_sent.isSent || !m_sent.time.isValid())
        return {};
    return SENT.in(language()) + DialogTexts::sentTimeText(m_sent.time, language());
}

void SubmissionPopup::completeCreation()
{
    // This cannot move into the constructor: opening calls pack(), which is pure virtual until the
    // subclass is built.
    const SendState state = submissions().state(m_record);
    if (state == SendState::Sending || state == SendState::Failed)
        openSendDialog();
}

void SubmissionPopup::finish()
{
    // storeStep() asks the send dialog whether it shows a failure, so it runs before the dialog
    // closes.
    storeStep(Store::Device);
    m_sendDialog.saveInfoAndClose();
}

void SubmissionPopup::cancel()
{
    m_sendDialog.close();
    submissions().forgetFailure(m_record);
    // What is being sent, or has been, is what the record holds from now on.
    if (isSendable()) {
        // Opened at 3 stars, sent at 5 and then reset, the rating goes back to 5 with the time of
        // that send, because followRecord() had moved the fallback on.
        setValues(m_initialValues);
        if (m_initialSent.isSent)
            submissions().undoReset(m_record, m_initialSent.time);
    }
    storeStep(Store::Device);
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
    submissions().reset(m_record);
    storeStep(Store::Device);
}

void SubmissionPopup::submit()
{
    if (!m_context.clickGate.IsValidClick() || !isSendable())
        return;
    // Where every edit is stored at once, there is nothing left to store.
    if (storeOfEdits() != Store::Device)
        storeStep(Store::Device);
    openSendDialog();
}

Language SubmissionPopup::language() const
{
    return m_context.model.language();
}

void SubmissionPopup::edit(const Values& values, Store store)
{
    setValues(values);
    if (store != Store::Nowhere)
        storeStep(store);
}

bool SubmissionPopup::isSendable() const
{
    const SendState state = submissions().state(m_record);
    return state == SendState::Unsent || state == SendState::Failed;
}

void SubmissionPopup::storeStep(Store store)
{
    // A failure on show is kept so that finish() can leave it for the next visit.
    if (!m_sendDialog.showsFailure())
        submissions().forgetFailure(m_record);
    this->store(store);
}

void SubmissionPopup::store(Store store)
{
    // saveRecord() is given no values, so the model has to hold the new ones before it runs.
    m_feedback.comments = m_values.comment;
    writeOwnValues(m_values);
    if (store == Store::Device)
        saveRecord();
}

void SubmissionPopup::setValues(const Values& values)
{
    if (assign(m_values, values))
        emit valuesChanged();
}

void SubmissionPopup::openSendDialog()
{
    m_sendDialog.open(pack(), m_popupParent);
}

void SubmissionPopup::onSendDialogClosed(SendDataOpener::ClosedBy closedBy)
{
    if (closedBy == SendDataOpener::ClosedBy::Dialog && forgetsFailureClosedByUser())
        submissions().forgetFailure(m_record);
    // Uses store() rather than storeStep(), which would forget the failure even where
    // forgetsFailureClosedByUser() has just decided to keep it.
    store(Store::Device);
}

/// A send that ends while the dialog is open counts as one made here, wherever it began.
void SubmissionPopup::followRecord()
{
    const SentState sent{submissions().isSent(m_record), submissions().sentTime(m_record)};
    if (!assign(m_sent, sent))
        return;
    // A reset also changes the sent state, to unsent, and must leave the fallback alone, or
    // cancel() would have nothing but empty values to restore.
    if (m_sent.isSent) {
        m_initialValues = m_values;
        m_initialSent = m_sent;
    }
    emit sentSuccessfullyChanged();
}

} // namespace tamo
