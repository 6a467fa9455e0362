#pragma once

#include "core/Language.h"
#include "core/Timer.h"
#include "progress/Submissions.h"
#include "views/dialogs/CommonPopup.h"

namespace tamo {

class ClickGate;
class PopupsController;

/// What every send dialog works with.
struct SendContext {
    TamoModel& model;
    Scheduler& scheduler;
    ClickGate& clickGate;
    Submissions& submissions;
    PopupsController& popups;
};

/// The dialog through which every submission leaves: it asks for the user's name, shows how the send of its
/// record goes, and offers another try after a failure. It shows the record as Submissions has it, so a
/// dialog opened while the record is being sent, or after its send failed unseen, shows that and hears the
/// outcome. Open it with a SendDataOpener.
class SendDataPopup : public tamo::CommonPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its opener makes it")
    Q_PROPERTY(State currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(QString status READ status NOTIFY currentStateChanged)
    Q_PROPERTY(QString leftCaption READ leftCaption NOTIFY currentStateChanged)
    Q_PROPERTY(QString rightCaption READ rightCaption NOTIFY currentStateChanged)
    Q_PROPERTY(QString nameLabel READ nameLabel CONSTANT)
    Q_PROPERTY(QString nameHint READ nameHint CONSTANT)
    Q_PROPERTY(QString anonymousLabel READ anonymousLabel CONSTANT)
    Q_PROPERTY(QString username MEMBER m_username NOTIFY usernameChanged)
    Q_PROPERTY(bool anonymous READ isAnonymous NOTIFY anonymousChanged)

public:
    enum class State { Normal, Sending, SendSuccessful, SendFailed };
    Q_ENUM(State)

    static constexpr Milliseconds CLOSE_DELAY{2000};

    SendDataPopup(const SendContext& context, Parcel parcel);

    const SubmissionRecord& record() const { return m_record; }
    State currentState() const { return m_state; }
    bool isAnonymous() const { return m_isAnonymous; }

    QString status() const;
    /// A button without a caption is not shown.
    QString leftCaption() const;
    QString rightCaption() const;
    QString nameLabel() const;
    QString nameHint() const;
    QString anonymousLabel() const;

    /// Takes the name and the anonymity into the model, and stores them.
    void saveInfo();

    Q_INVOKABLE void clickLeft();
    Q_INVOKABLE void clickRight();
    Q_INVOKABLE void clickAnonymous();

signals:
    void currentStateChanged();
    void usernameChanged();
    void anonymousChanged();

private:
    void followRecord();
    void enter(State state);

    const SendContext& m_context;
    Language m_language;
    Parcel m_parcel;
    SubmissionRecord m_record;
    State m_state = State::Normal;
    QString m_username;
    bool m_isAnonymous;
    Timer m_closeTimer;
};

} // namespace tamo
