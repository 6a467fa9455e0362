#pragma once

#include "progress/Courier.h"

#include <QObject>

#include <compare>
#include <set>
#include <vector>

namespace tamo {

class EventBus;
class SendableForm;
struct FeedbackVO;

/// A record of the guide that the user sends: its rating, the response suggested for a step, or a form.
struct SubmissionRecord {
    enum class Kind { Rating, Feedback, Form };

    static SubmissionRecord rating() { return {Kind::Rating, 0}; }
    static SubmissionRecord feedbackOn(int stepId) { return {Kind::Feedback, stepId}; }
    static SubmissionRecord form(int formId) { return {Kind::Form, formId}; }
    static SubmissionRecord of(const Parcel& parcel);

    auto operator<=>(const SubmissionRecord&) const = default;

    Kind kind = Kind::Rating;
    /// The step of a feedback, the action of a form, 0 for the rating.
    int id = 0;
};

/// Where a record stands. Only a send that the user has not yet put aside fails.
enum class SendState { Unsent, Sending, Sent, Failed };

/// The one owner of the send state of every record of the open guide. It starts a record's send only while
/// the record is neither being sent nor sent, and takes the outcome whenever it comes: into the guide and its
/// stores, and to every view that shows the record, whether the dialog or the screen that sent it is still
/// there or not. A sent record stays so until a reset.
///
/// The guide's records hold the state that is stored (sent, and when) and the note of a failure; the sends in
/// flight are known here alone.
class Submissions final : public QObject {
    Q_OBJECT

public:
    Submissions(TamoModel& model, AnalyticsClient& analytics, EmailController& relay, Scheduler& scheduler,
                EventBus& bus);
    ~Submissions() override;

    SendState state(const SubmissionRecord& record) const;
    bool isSent(const SubmissionRecord& record) const { return state(record) == SendState::Sent; }
    /// Invalid unless the record is sent at a known time.
    QDateTime sentTime(const SubmissionRecord& record) const;

    /// Starts the send of the parcel's record and of all that goes with it, and tells whether it did. It does
    /// not while any of them is being sent, or the record itself has been sent.
    bool send(const Parcel& parcel);
    /// The user has put a failure aside: the record is offered again as one never sent.
    void forgetFailure(const SubmissionRecord& record);
    /// The user starts the record over: it counts as never sent, and so does a send group that a form sends.
    /// Nothing changes while a send of the record is under way. The caller stores the record.
    void reset(const SubmissionRecord& record);
    /// Takes back a reset of the visit that is going back: the record stands as sent at that time again.
    void undoReset(const SubmissionRecord& record, const QDateTime& sentTime);
    /// The user has started over: the guide has forgotten what was sent and what failed, so every view looks
    /// again. A send under way still counts once it succeeds.
    void progressWasReset();

    /// Calls the view back whenever the record's state may have changed, for as long as the view lives.
    void follow(const SubmissionRecord& record, QObject* view, const std::function<void()>& onChange);

signals:
    /// The state or the sent time of the record has changed.
    void stateChanged(const tamo::SubmissionRecord& record);
    /// That of any record may have changed.
    void allStatesChanged();

private:
    /// The records whose send is this one: a form that sends for its group sends every member of it.
    std::vector<SubmissionRecord> recordsSentWith(const Parcel& parcel) const;
    void finish(const SubmissionRecord& record, const std::vector<SubmissionRecord>& sentWith,
                Courier::Outcome outcome);
    void setSent(const SubmissionRecord& record, bool isSent, const QDateTime& time);
    void setFailed(const SubmissionRecord& record, bool hasFailed);
    void store(SubmissionRecord::Kind kind);
    void forgetGuide();

    FeedbackVO* feedbackRecord(const SubmissionRecord& record) const;
    SendableForm* form(const SubmissionRecord& record) const;
    bool isMarkedSent(const SubmissionRecord& record) const;

    TamoModel& m_model;
    Scheduler& m_scheduler;
    Courier m_courier;
    std::set<SubmissionRecord> m_inFlight;
    /// Counts the guides, so that an outcome for one that has been replaced finds nothing to mark.
    int m_guide = 0;
    Subscription m_guideChange;
};

} // namespace tamo
