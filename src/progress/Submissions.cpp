/*
 * Derives a record's state from the set of sends in flight and the marks on the guide's own
 * objects, and changes both as sends start and end. A send claims its record, or every form of its
 * group, then goes through the courier; the outcome returns to finish, which frees the records,
 * marks them and signals the views. Signals follow the changes, so a view that asks for the state
 * in its callback sees the new one. A change of guide raises a counter that makes older outcomes
 * count for nothing.
 */
#include "progress/Submissions.h"

#include "core/EventBus.h"
#include "model/StructureChangeEvent.h"
#include "model/TamoModel.h"

#include <algorithm>

namespace tamo {

using Kind = SubmissionRecord::Kind;

SubmissionRecord SubmissionRecord::of(const Parcel& parcel)
{
    if (const auto* step = std::get_if<const StepVO*>(&parcel.dataToSendToWebService))
        return feedbackOn((*step)->id());
    if (const auto* form = std::get_if<const OperatorFormVO*>(&parcel.dataToSendToWebService))
        return SubmissionRecord::form((*form)->id());
    return rating();
}

Submissions::Submissions(TamoModel& model, AnalyticsClient& analytics, EmailController& relay,
                         Scheduler& scheduler, EventBus& bus)
    : m_model(model)
    , m_scheduler(scheduler)
    , m_courier(model, analytics, relay, scheduler)
    , m_guideChange(bus.subscribe(StructureChangeEvent::STRUCTURE_PARSED, this, &Submissions::forgetGuide))
{
}

Submissions::~Submissions() = default;

SendState Submissions::state(const SubmissionRecord& record) const
{
    // A send in flight outranks the stored marks, so a group member already marked as sent shows
    // Sending while its group goes out again.
    if (m_inFlight.contains(record))
        return SendState::Sending;
    if (isMarkedSent(record))
        return SendState::Sent;
    if (const FeedbackVO* feedback = feedbackRecord(record))
        return feedback->inFailureState ? SendState::Failed : SendState::Unsent;
    // Only an OperatorFormVO carries a note of failure; any other form reads as Unsent when it is
    // not sent.
    const auto* formAction = dynamic_cast<const OperatorFormVO*>(form(record));
    return formAction && formAction->inFailureState() ? SendState::Failed : SendState::Unsent;
}

QDateTime Submissions::sentTime(const SubmissionRecord& record) const
{
    if (!isMarkedSent(record))
        return {};
    if (const FeedbackVO* feedback = feedbackRecord(record))
        return feedback->sentTime;
    // The form cannot be null here: with no feedback record, isMarkedSent is true only through a
    // form that was found.
    return form(record)->sentTime();
}

bool Submissions::send(const Parcel& parcel)
{
    const SubmissionRecord record = SubmissionRecord::of(parcel);
    const std::vector<SubmissionRecord> sentWith = recordsSentWith(parcel);
    const auto isInFlight = [this](const SubmissionRecord& member) { return m_inFlight.contains(member); };
    // The sent mark is checked on the parcel's own record alone, so another member already sent
    // does not block the group. A member in flight does.
    if (isMarkedSent(record) || std::ranges::any_of(sentWith, isInFlight))
        return false;

    // The note of an earlier failure goes before the new try.
    setFailed(record, false);
    m_inFlight.insert(sentWith.begin(), sentWith.end());
    // The guide's number is copied into the lambda. An outcome for a send begun under guide 3 is
    // dropped once m_guide is 4.
    m_courier.send(parcel, [this, record, sentWith, guide = m_guide](Courier::Outcome outcome) {
        if (guide == m_guide)
            finish(record, sentWith, outcome);
    });
    // The views hear of it last, when every member already reads as Sending.
    for (const SubmissionRecord& member : sentWith)
        emit stateChanged(member);
    return true;
}

void Submissions::forgetFailure(const SubmissionRecord& record)
{
    // The check keeps a record that is in flight or sent from being announced as changed.
    if (state(record) != SendState::Failed)
        return;
    setFailed(record, false);
    emit stateChanged(record);
}

void Submissions::reset(const SubmissionRecord& record)
{
    if (m_inFlight.contains(record))
        return;
    setFailed(record, false);
    setSent(record, false, {});
    const SendableForm* sendable = form(record);
    // Ratings, feedbacks and forms without a send id stand alone, so one signal is enough.
    if (!sendable || !sendable->sendId()) {
        emit stateChanged(record);
        return;
    }
    // The group goes with it, and its other members may be on show too.
    m_model.resetSendInfoForAllFormsInSameSendIdGroup(*sendable->sendId());
    for (const SendableForm* member : m_model.getFormsBySendID(*sendable->sendId()))
        emit stateChanged(SubmissionRecord::form(member->formId()));
}

void Submissions::undoReset(const SubmissionRecord& record, const QDateTime& sentTime)
{
    // Forms are left out, since their reset may have cleared a whole group. A record that has been
    // sent again since the reset is no longer Unsent, and its newer state stands.
    if (record.kind == Kind::Form || state(record) != SendState::Unsent)
        return;
    setSent(record, true, sentTime);
    emit stateChanged(record);
}

void Submissions::follow(const SubmissionRecord& record, QObject* view, const std::function<void()>& onChange)
{
    // The view is the context object, so Qt drops both connections when it is destroyed. Each call
    // adds new connections, so following the same record twice calls back twice.
    connect(this, &Submissions::stateChanged, view, [record, onChange](const SubmissionRecord& changed) {
        if (changed == record)
            onChange();
    });
    connect(this, &Submissions::allStatesChanged, view, onChange);
}

void Submissions::progressWasReset()
{
    emit allStatesChanged();
}

std::vector<SubmissionRecord> Submissions::recordsSentWith(const Parcel& parcel) const
{
    const auto* const* formAction = std::get_if<const OperatorFormVO*>(&parcel.dataToSendToWebService);
    // A form that submits for others must have a send id, which is what finds its group.
    if (!formAction || !(*formAction)->submitForOthers())
        return {SubmissionRecord::of(parcel)};
    std::vector<SubmissionRecord> group;
    for (const SendableForm* member : m_model.getFormsBySendID(*(*formAction)->sendId()))
        group.push_back(SubmissionRecord::form(member->formId()));
    return group;
}

void Submissions::finish(const SubmissionRecord& record, const std::vector<SubmissionRecord>& sentWith,
                         Courier::Outcome outcome)
{
    // The records leave the set first, or the views told below would still read Sending.
    for (const SubmissionRecord& member : sentWith)
        m_inFlight.erase(member);
    if (outcome == Courier::Outcome::Sent) {
        // One success marks the whole group, and a single store covers it because its members are
        // all forms.
        for (const SubmissionRecord& member : sentWith)
            setSent(member, true, m_scheduler.now());
        store(record.kind);
    } else {
        // Only the record that was sent bears the failure, which is not stored here. If form 4
        // sends for 5 and 6 and fails, 4 reads as Failed while 5 and 6 fall back to their own
        // marks.
        setFailed(record, true);
    }
    for (const SubmissionRecord& member : sentWith)
        emit stateChanged(member);
}

void Submissions::setSent(const SubmissionRecord& record, bool isSent, const QDateTime& time)
{
    // A record whose step or form is not found is passed over without a change.
    if (FeedbackVO* feedback = feedbackRecord(record)) {
        feedback->sentSuccessfully = isSent;
        feedback->sentTime = time;
    } else if (SendableForm* sendable = form(record)) {
        sendable->setSentSuccessfully(isSent);
        sendable->setSentTime(time);
    }
}

void Submissions::setFailed(const SubmissionRecord& record, bool hasFailed)
{
    if (FeedbackVO* feedback = feedbackRecord(record))
        feedback->inFailureState = hasFailed;
    else if (auto* formAction = dynamic_cast<OperatorFormVO*>(form(record)))
        formAction->setInFailureState(hasFailed);
}

void Submissions::store(Kind kind)
{
    // A feedback belongs to its step, so it is stored with the step info.
    switch (kind) {
    case Kind::Rating:
        m_model.saveRestore().saveTamoInfo();
        return;
    case Kind::Feedback:
        m_model.saveRestore().saveStepInfo();
        return;
    case Kind::Form:
        m_model.saveRestore().saveFormInfo();
        return;
    }
}

void Submissions::forgetGuide()
{
    // Ids can recur in the next guide, so the set is emptied as well: otherwise its step 7 could
    // read as Sending because of the old step 7.
    ++m_guide;
    m_inFlight.clear();
}

FeedbackVO* Submissions::feedbackRecord(const SubmissionRecord& record) const
{
    // Null means that the record is a form or that its step is not found. Callers then try form(),
    // which gives null for anything but a form.
    if (record.kind == Kind::Rating)
        return &m_model.feedback();
    if (record.kind != Kind::Feedback)
        return nullptr;
    auto* step = m_model.getElementById<StepVO>(record.id);
    return step ? &step->feedback() : nullptr;
}

SendableForm* Submissions::form(const SubmissionRecord& record) const
{
    return record.kind == Kind::Form ? m_model.getElementById<SendableForm>(record.id) : nullptr;
}

bool Submissions::isMarkedSent(const SubmissionRecord& record) const
{
    if (const FeedbackVO* feedback = feedbackRecord(record))
        return feedback->sentSuccessfully;
    const SendableForm* sendable = form(record);
    return sendable && sendable->sentSuccessfully();
}

} // namespace tamo
