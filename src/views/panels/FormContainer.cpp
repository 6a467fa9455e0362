#include "views/panels/FormContainer.h"

#include "core/Assign.h"
#include "model/TamoModel.h"
#include "playback/FormViewEvent.h"
#include "playback/PlaybackPM.h"
#include "views/dialogs/DialogTexts.h"
#include "views/panels/FormParcel.h"

#include <QPointer>

#include <algorithm>

namespace tamo {

namespace {

constexpr TextPair SENT{u"Sent ", u"נשלח: "};

/// A form that sends for its group sends every member with it.
void markSent(OperatorFormVO& form, const TamoModel& model, const QDateTime& sentTime)
{
    const auto sentForms =
        form.submitForOthers() ? model.getFormsBySendID(*form.sendId()) : std::vector<SendableForm*>{&form};
    for (SendableForm* sent : sentForms) {
        sent->setSentSuccessfully(true);
        sent->setSentTime(sentTime);
    }
}

} // namespace

FormContainer::FormContainer(OperatorFormVO& form, const PlaybackPM& playback, EventBus& bus,
                             const SendContext& context, QObject* parent)
    : QObject(parent)
    , m_form(form)
    , m_playback(playback)
    , m_bus(bus)
    , m_model(context.model)
    , m_scheduler(context.scheduler)
    , m_sentSuccessfully(form.sentSuccessfully())
    , m_sendDialog(context)
{
    answerUntouchedCheckBoxes();
    for (const FormFieldVO* field : form.fields()) {
        m_rows.append(new FormItem(*field, bus, context.clickGate, this));
        connect(m_rows.last(), &FormItem::valueChanged, this, &FormContainer::evaluate);
    }
    connect(&m_sendDialog, &SendDataOpener::openChanged, this, &FormContainer::visibleChanged);
    connect(&m_sendDialog, &SendDataOpener::closed, this, &FormContainer::onSendDialogClosed);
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

QString FormContainer::sentTime() const
{
    if (!m_sentSuccessfully || !m_form.sentTime().isValid())
        return {};
    return SENT.in(m_model.language()) + DialogTexts::sentTimeText(m_form.sentTime(), m_model.language());
}

bool FormContainer::canSubmit() const
{
    return (isFilled() || m_form.submitForOthers()) && isComplete() && !m_sentSuccessfully;
}

void FormContainer::submit()
{
    openSendDialog(SendDataOpener::Start::AskingForName);
}

void FormContainer::reset()
{
    std::ranges::for_each(m_rows, m_sentSuccessfully ? &FormItem::showStoredValue : &FormItem::clear);
    m_sentSuccessfully = false;
    evaluate();

    m_form.resetSendInfo();
    if (m_form.sendId())
        m_model.resetSendInfoForAllFormsInSameSendIdGroup(*m_form.sendId());
    m_model.saveRestore().saveFormInfo();
    if (!m_form.noSubmit())
        m_bus.raise(FormViewEvent::SEND_FORM, {m_form.id(), false});
}

void FormContainer::completeCreation()
{
    m_isCreated = true;
    evaluate();
    reopenFailedSend();
}

void FormContainer::makeVisible()
{
    reopenFailedSend();
    if (assign(m_isShown, true))
        emit visibleChanged();
}

void FormContainer::makeInvisible()
{
    if (m_sendDialog.showsFailure())
        m_form.setInFailureState(true);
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
    if (m_sentSuccessfully)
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
                    {m_form.id(), (isFilled() && isComplete()) || m_sentSuccessfully});
}

void FormContainer::saveEdits()
{
    std::ranges::for_each(m_rows, &FormItem::saveEdit);
}

void FormContainer::openSendDialog(SendDataOpener::Start start)
{
    saveEdits();
    const StepVO* step = m_playback.lastStep();
    m_form.setInFailureState(false);
    m_sendDialog.open(packForm(m_form, m_model, step ? step->label() : QString(), m_scheduler.now()), start,
                      &m_popupParent, lateSuccess());
}

void FormContainer::reopenFailedSend()
{
    if (m_isCreated && m_form.inFailureState() && !m_sendDialog.isOpen())
        openSendDialog(SendDataOpener::Start::InFailedState);
}

void FormContainer::onSendDialogClosed(const QDateTime& sentTime)
{
    m_sentSuccessfully = sentTime.isValid();
    if (m_sentSuccessfully)
        markSent(m_form, m_model, sentTime);
    evaluate();
    m_model.saveRestore().saveFormInfo();
    // Once the panel has left with its step, the responses on the wheel are those of the next step.
    if (!m_hasLeftStage)
        m_bus.raise(FormViewEvent::SEND_FORM, {m_form.id(), m_form.sentSuccessfully()});
}

/// A send that succeeds after its dialog has closed still counts: the panel takes it as from the dialog, and
/// once the panel has gone with its step, the form itself.
SendDataPopup::LateSuccess FormContainer::lateSuccess()
{
    // The form lives as long as its guide, which another guide may replace before the send is over.
    return [panel = QPointer(this), &model = m_model, formId = m_form.id()](const QDateTime& sentTime) {
        if (panel) {
            panel->onSendDialogClosed(sentTime);
        } else if (auto* form = model.getElementById<OperatorFormVO>(formId)) {
            markSent(*form, model, sentTime);
            model.saveRestore().saveFormInfo();
        }
    };
}

} // namespace tamo
