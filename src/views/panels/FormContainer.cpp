#include "views/panels/FormContainer.h"

#include "core/Assign.h"
#include "model/TamoModel.h"
#include "playback/FormViewEvent.h"
#include "playback/PlaybackPM.h"
#include "views/dialogs/DialogTexts.h"
#include "views/panels/FormParcel.h"

#include <algorithm>

namespace tamo {

namespace {
constexpr TextPair SENT{u"Sent ", u"נשלח: "};
} // namespace

FormContainer::FormContainer(OperatorFormVO& form, const PlaybackPM& playback, EventBus& bus,
                             const SendContext& context, QObject* parent)
    : QObject(parent)
    , m_form(form)
    , m_playback(playback)
    , m_bus(bus)
    , m_model(context.model)
    , m_scheduler(context.scheduler)
    , m_submissions(context.submissions)
    , m_record(SubmissionRecord::form(form.id()))
    , m_showsSent(sentSuccessfully())
    , m_sendDialog(context)
{
    answerUntouchedCheckBoxes();
    for (const FormFieldVO* field : form.fields()) {
        m_rows.append(new FormItem(*field, bus, context.clickGate, this));
        connect(m_rows.last(), &FormItem::valueChanged, this, &FormContainer::evaluate);
    }
    connect(&m_sendDialog, &SendDataOpener::openChanged, this, &FormContainer::visibleChanged);
    connect(&m_sendDialog, &SendDataOpener::closed, this, &FormContainer::onSendDialogClosed);
    m_submissions.follow(m_record, this, [this] { followRecord(); });
}

QString FormContainer::title() const
{
    return m_form.title();
}

QString FormContainer::resetCaption() const
{
    return DialogTexts::RESET.in(m_model.language());
}

QString FormContainer::submitCaption() const
{
    return DialogTexts::SUBMIT.in(m_model.language());
}

bool FormContainer::noSubmit() const
{
    return m_form.noSubmit();
}

bool FormContainer::onlyOnce() const
{
    return m_form.onlyOnce();
}

bool FormContainer::sentSuccessfully() const
{
    return m_submissions.isSent(m_record);
}

QString FormContainer::sentTime() const
{
    const QDateTime time = m_submissions.sentTime(m_record);
    if (!time.isValid())
        return {};
    return SENT.in(m_model.language()) + DialogTexts::sentTimeText(time, m_model.language());
}

bool FormContainer::canSubmit() const
{
    const SendState state = m_submissions.state(m_record);
    return (isFilled() || m_form.submitForOthers()) && isComplete()
           && (state == SendState::Unsent || state == SendState::Failed);
}

void FormContainer::submit()
{
    if (canSubmit())
        openSendDialog();
}

void FormContainer::reset()
{
    if (m_submissions.state(m_record) == SendState::Sending)
        return;
    std::ranges::for_each(m_rows, sentSuccessfully() ? &FormItem::showStoredValue : &FormItem::clear);
    // The reset tells the responses itself, as its own rule says.
    m_showsSent = false;
    m_submissions.reset(m_record);
    evaluate();
    m_model.saveRestore().saveFormInfo();
    if (!m_form.noSubmit())
        m_bus.raise(FormViewEvent::SEND_FORM, {m_form.id(), false});
}

void FormContainer::completeCreation()
{
    m_isCreated = true;
    evaluate();
    reopenSendDialog();
}

void FormContainer::makeVisible()
{
    reopenSendDialog();
    if (assign(m_isShown, true))
        emit visibleChanged();
}

void FormContainer::makeInvisible()
{
    m_sendDialog.saveInfoAndClose();
}

void FormContainer::leaveStage()
{
    m_hasLeftStage = true;
    saveEdits();
    makeInvisible();
}

QVariant FormContainer::rowsForSkin() const
{
    return QVariant::fromValue(QObjectList(m_rows.begin(), m_rows.end()));
}

/// A check box that the user has seen and left alone is the answer "no".
void FormContainer::answerUntouchedCheckBoxes()
{
    if (sentSuccessfully())
        return;
    for (FormFieldVO* field : m_form.fields()) {
        if (field->type() == FormFieldType::CHECK_BOX && field->value().isEmpty()) {
            field->setValue(FormItem::UNTICKED);
            m_model.saveRestore().saveFormInfo();
        }
    }
}

bool FormContainer::isFilled() const
{
    return std::ranges::any_of(m_rows, &FormItem::wasFilled);
}

bool FormContainer::isComplete() const
{
    return std::ranges::all_of(m_rows,
                               [](const FormItem* row) { return !row->isRequired() || row->wasFilled(); });
}

void FormContainer::evaluate()
{
    emit evaluated();
    if (m_form.required() && m_form.noSubmit())
        m_bus.raise(FormViewEvent::FILLED_FORM,
                    {m_form.id(), (isFilled() && isComplete()) || sentSuccessfully()});
}

void FormContainer::saveEdits()
{
    std::ranges::for_each(m_rows, &FormItem::saveEdit);
}

void FormContainer::openSendDialog()
{
    saveEdits();
    const StepVO* step = m_playback.lastStep();
    m_sendDialog.open(packForm(m_form, m_model, step ? step->label() : QString(), m_scheduler.now()),
                      &m_popupParent);
}

void FormContainer::reopenSendDialog()
{
    const SendState state = m_submissions.state(m_record);
    // A form that only goes with its group shows its rows while the group is being sent.
    const bool showsSend = state == SendState::Failed || (state == SendState::Sending && !m_form.noSubmit());
    if (m_isCreated && !m_sendDialog.isOpen() && showsSend)
        openSendDialog();
}

void FormContainer::onSendDialogClosed(SendDataOpener::ClosedBy closedBy)
{
    // A failure is remembered only where the panel went away with it.
    if (closedBy == SendDataOpener::ClosedBy::Dialog)
        m_submissions.forgetFailure(m_record);
    evaluate();
    m_model.saveRestore().saveFormInfo();
    tellResponses();
}

/// A send that ends with no dialog open, after the panel hid or from a member of the form's send group,
/// shows at once as one that ends in the dialog.
void FormContainer::followRecord()
{
    evaluate();
    if (assign(m_showsSent, sentSuccessfully()) && !m_sendDialog.isOpen())
        tellResponses();
}

void FormContainer::tellResponses()
{
    // Once the panel has left with its step, the responses on the wheel are those of the next step.
    if (!m_hasLeftStage)
        m_bus.raise(FormViewEvent::SEND_FORM, {m_form.id(), m_form.sentSuccessfully()});
}

} // namespace tamo
