#pragma once

#include "progress/mail/EmailCreator.h"
#include "views/dialogs/SendDataOpener.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace tamo {

class PopupParent;
struct FeedbackVO;

/// What the rating and the feedback dialogs share: they edit a record of the guide and send it through the
/// send dialog. Its sent state is that of Submissions, whenever a send ends. Going back restores the record
/// as it stood at the opening, or at its last send, unless it has been sent or is being sent. A visit to a
/// record that is being sent, or whose failed send was left unseen, shows the send dialog at once.
class SubmissionPopup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The system step screen makes it")
    Q_PROPERTY(QUrl skin READ skin CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString resetCaption READ resetCaption CONSTANT)
    Q_PROPERTY(QString submitCaption READ submitCaption CONSTANT)
    Q_PROPERTY(QString comment READ comment NOTIFY valuesChanged)
    Q_PROPERTY(QString commentHint READ commentHint CONSTANT)
    Q_PROPERTY(bool sentSuccessfully READ sentSuccessfully NOTIFY sentSuccessfullyChanged)
    Q_PROPERTY(QString sentTime READ sentTimeText NOTIFY sentSuccessfullyChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    /// What the user edits. The rating has no suggestion, the feedback no stars.
    struct Values {
        int stars = 0;
        QString suggestion;
        QString comment;

        bool operator==(const Values&) const = default;
    };

    ~SubmissionPopup() override;

    QUrl skin() const { return m_skin; }
    virtual QString title() const = 0;
    virtual QString commentHint() const = 0;
    QString resetCaption() const;
    QString submitCaption() const;

    const SubmissionRecord& record() const { return m_record; }
    const Values& values() const { return m_values; }
    QString comment() const { return m_values.comment; }
    bool sentSuccessfully() const { return m_sent.isSent; }
    /// Empty unless the record stands as sent at a known time.
    QString sentTimeText() const;
    /// The dialog hides while its send dialog is open.
    bool isVisible() const { return !m_sendDialog.isOpen(); }

    /// The dialog is in place: a send under way, or left in failure, shows.
    void completeCreation();
    /// Stores the values. An open send dialog keeps the user's name and closes; a failure that it shows is
    /// remembered for the next visit.
    void finish();
    /// Closes an open send dialog and forgets a failure. Unless the record has been sent or is being sent,
    /// puts back the values seen at the opening, or at the last send. Stores them.
    void cancel();

    Q_INVOKABLE void editComment(const QString& text);
    Q_INVOKABLE void reset();
    Q_INVOKABLE void submit();

signals:
    void valuesChanged();
    void sentSuccessfullyChanged();
    void visibleChanged();

protected:
    /// Where edited values go: a click on a star waits for the next store.
    enum class Store { Nowhere, ModelOnly, Device };

    SubmissionPopup(const SendContext& context, PopupParent* popupParent, QUrl skin, SubmissionRecord record,
                    FeedbackVO& feedback, Values values);

    Language language() const;
    TamoModel& model() const { return m_context.model; }
    /// Builds the mail in the guide's language, as sent now.
    EmailCreator mailCreator() const;
    void edit(const Values& values, Store store);

    /// The rating keeps edits of the comment in the model alone.
    virtual Store storeOfEdits() const = 0;
    /// The rating forgets a failure that the user closes the send dialog on. The feedback keeps it until
    /// its next edit, reset, go back or finished, so that the next visit offers the send again till then.
    virtual bool forgetsFailureClosedByUser() const = 0;
    /// Writes what the base does not hold in the record into the model, and the record to the device.
    virtual void writeOwnValues(const Values& values) = 0;
    virtual void saveRecord() = 0;
    virtual Parcel pack() const = 0;

private:
    struct SentState {
        bool isSent = false;
        /// Invalid for none.
        QDateTime time;

        bool operator==(const SentState&) const = default;
    };

    Submissions& submissions() const { return m_context.submissions; }
    bool isSendable() const;
    /// Stores the values, and forgets a failure unless the send dialog shows it.
    void storeStep(Store store);
    void store(Store store);
    void setValues(const Values& values);
    void openSendDialog();
    void onSendDialogClosed(SendDataOpener::ClosedBy closedBy);
    void followRecord();

    const SendContext& m_context;
    PopupParent* m_popupParent;
    QUrl m_skin;
    SubmissionRecord m_record;
    FeedbackVO& m_feedback;
    Values m_values;
    SentState m_sent;
    Values m_initialValues;
    SentState m_initialSent;
    SendDataOpener m_sendDialog;
};

} // namespace tamo
