/*
 * Runs the send dialog as a small state machine that follows a submission record. A click on the
 * right button hands the parcel to Submissions but leaves the state alone; followRecord() reads
 * the record's state and enter() shows it. The title, status and captions derive from that state.
 * The name and the anonymity are edited in copies, which reach the model through saveInfo().
 */
#include "views/dialogs/SendDataPopup.h"

#include "model/TamoModel.h"
#include "platform/device/ClickGate.h"
#include "views/dialogs/DialogTexts.h"

namespace tamo {

namespace {

constexpr TextPair NAME_LABEL{u"Your name", u"השם שלך"};
constexpr TextPair NAME_HINT{u"John Smith", u"ישראל ישראלי"};
constexpr TextPair ANONYMOUS_LABEL{u"Send anonymously", u"שליחה בעילום שם"};

// The texts of one state. An empty caption hides its button, so Sending offers none.
struct Texts {
    TextPair title;
    TextPair status;
    TextPair left;
    TextPair right;
};

Texts textsOf(SendDataPopup::State state)
{
    using enum SendDataPopup::State;
    switch (state) {
    case Normal:
        return {{u"Who is this from?", u"ממי זה נשלח?"}, {}, {u"Cancel", u"ביטול"}, {u"Send", u"שלח"}};
    case Sending:
        return {{}, {u"Sending…", u"שולח…"}, {}, {}};
    case SendSuccessful:
        return {{}, {u"Sent. Thank you!", u"נשלח. תודה!"}, {}, DialogTexts::OK};
    case SendFailed:
        return {{},
                {u"Sorry, that could not be sent.", u"מצטערים, השליחה נכשלה."},
                {u"Close", u"סגירה"},
                DialogTexts::TRY_AGAIN};
    }
    // A new State needs its own case above, because reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

// The record is made from m_parcel, not from the parameter, which has been moved from by then.
// This relies on m_parcel being declared before m_record.
SendDataPopup::SendDataPopup(const SendContext& context, Parcel parcel)
    : CommonPopup(QStringLiteral("qrc:/Tamo/Dialogs/SendDataPopupSkin.qml"))
    , m_context(context)
    , m_language(context.model.language())
    , m_parcel(std::move(parcel))
    , m_record(SubmissionRecord::of(m_parcel))
    , m_username(context.model.username())
    , m_isAnonymous(context.model.isAnonymous())
    , m_closeTimer(context.scheduler, CLOSE_DELAY, [this] { close(); })
{
    // Normal is the starting point, which followRecord() replaces at once if the record is being
    // sent or has failed. A record that was sent earlier leaves the dialog in Normal.
    enter(State::Normal);
    followRecord();
    context.submissions.follow(m_record, this, [this] { followRecord(); });
}

QString SendDataPopup::status() const
{
    return textsOf(m_state).status.in(m_language);
}

QString SendDataPopup::leftCaption() const
{
    return textsOf(m_state).left.in(m_language);
}

QString SendDataPopup::rightCaption() const
{
    return textsOf(m_state).right.in(m_language);
}

QString SendDataPopup::nameLabel() const
{
    return NAME_LABEL.in(m_language);
}

QString SendDataPopup::nameHint() const
{
    return NAME_HINT.in(m_language);
}

QString SendDataPopup::anonymousLabel() const
{
    return ANONYMOUS_LABEL.in(m_language);
}

void SendDataPopup::saveInfo()
{
    m_context.model.setUsername(m_username);
    m_context.model.setAnonymous(m_isAnonymous);
    m_context.model.saveRestore().saveGlobalInfo();
}

void SendDataPopup::clickLeft()
{
    if (m_context.clickGate.IsValidClick() && (m_state == State::Normal || m_state == State::SendFailed))
        close();
}

void SendDataPopup::clickRight()
{
    if (!m_context.clickGate.IsValidClick() || m_state == State::Sending)
        return;
    if (m_state == State::SendSuccessful) {
        close();
        return;
    }
    // A retry after a failure sends the same parcel without storing the name again.
    if (m_state == State::Normal)
        saveInfo();
    m_context.submissions.send(m_parcel);
}

void SendDataPopup::clickAnonymous()
{
    if (!m_context.clickGate.IsValidClick())
        return;
    // Changes the dialog's copy only, so cancelling leaves the model as it was.
    m_isAnonymous = !m_isAnonymous;
    emit anonymousChanged();
}

void SendDataPopup::followRecord()
{
    // A record can still report after the dialog has closed, and must not change its state or
    // start the timer then.
    if (isClosed())
        return;
    switch (m_context.submissions.state(m_record)) {
    case SendState::Sending:
        enter(State::Sending);
        return;
    case SendState::Failed:
        enter(State::SendFailed);
        return;
    case SendState::Sent:
        // Only a send that this dialog has shown under way ends in its thanks.
        if (m_state == State::Sending) {
            // Closes the dialog after CLOSE_DELAY, 2000 ms, unless the user clicks OK sooner.
            m_closeTimer.start();
            enter(State::SendSuccessful);
        }
        return;
    case SendState::Unsent:
        // A send group's send carried the record along and failed.
        if (m_state == State::Sending)
            enter(State::SendFailed);
        return;
    }
}

void SendDataPopup::enter(State state)
{
    // Set before the signal, since the status and captions are read from m_state when QML hears
    // it. The title is pushed separately because the base class holds it.
    m_state = state;
    setTitle(textsOf(state).title.in(m_language));
    emit currentStateChanged();
}

} // namespace tamo
