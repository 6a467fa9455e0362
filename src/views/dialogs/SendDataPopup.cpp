#include "views/dialogs/SendDataPopup.h"

#include "model/TamoModel.h"
#include "platform/device/ClickGate.h"
#include "views/dialogs/DialogTexts.h"

#include <QPointer>

namespace tamo {

namespace {

constexpr TextPair NAME_LABEL{u"Your name", u"השם שלך"};
constexpr TextPair NAME_HINT{u"John Smith", u"ישראל ישראלי"};
constexpr TextPair ANONYMOUS_LABEL{u"Send anonymously", u"שליחה בעילום שם"};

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
    Q_UNREACHABLE();
}

} // namespace

SendDataPopup::SendDataPopup(const SendContext& context, Parcel parcel, State state,
                             LateSuccess onLateSuccess)
    : CommonPopup(QStringLiteral("qrc:/Tamo/Dialogs/SendDataPopupSkin.qml"))
    , m_context(context)
    , m_language(context.model.language())
    , m_parcel(std::move(parcel))
    , m_onLateSuccess(std::move(onLateSuccess))
    , m_username(context.model.username())
    , m_isAnonymous(context.model.isAnonymous())
    , m_closeTimer(context.scheduler, CLOSE_DELAY, [this] { close(); })
{
    enter(state);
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
    if (m_state == State::Normal)
        saveInfo();
    send();
}

void SendDataPopup::clickAnonymous()
{
    if (!m_context.clickGate.IsValidClick())
        return;
    m_isAnonymous = !m_isAnonymous;
    emit anonymousChanged();
}

void SendDataPopup::send()
{
    enter(State::Sending);
    m_context.courier.send(m_parcel, [dialog = QPointer(this), onLateSuccess = m_onLateSuccess,
                                      &scheduler = m_context.scheduler](Courier::Outcome outcome) {
        if (dialog && !dialog->isClosed())
            dialog->showOutcome(outcome);
        else if (outcome == Courier::Outcome::Sent && onLateSuccess)
            onLateSuccess(scheduler.now());
    });
}

void SendDataPopup::showOutcome(Courier::Outcome outcome)
{
    if (outcome == Courier::Outcome::Failed) {
        enter(State::SendFailed);
        return;
    }
    m_sentTime = m_context.scheduler.now();
    m_closeTimer.start();
    enter(State::SendSuccessful);
}

void SendDataPopup::enter(State state)
{
    m_state = state;
    setTitle(textsOf(state).title.in(m_language));
    emit currentStateChanged();
}

} // namespace tamo
