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

/// What the rating and the feedback dialogs share: they edit a record of the guide, send it through the
/// send dialog and keep its sent state. Going back restores the record as it stood at the opening, or at its
/// last send. A send that fails and is left so is offered again at the next visit.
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
    Q_PROPERTY(QString sentTime READ sentTimeText NOTIFY valuesChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    /// What the user edits. The rating has no suggestion, the feedback no stars.
    struct Values {
        int stars = 0;
        QString suggestion;
        QString comment;
        bool sentSuccessfully = false;
        /// Invalid for none.
        QDateTime sentTime;

        bool operator==(const Values&) const = default;
    };

    ~SubmissionPopup() override;

    QUrl skin() const { return m_skin; }
    virtual QString title() const = 0;
    virtual QString commentHint() const = 0;
    QString resetCaption() const;
    QString submitCaption() const;

    const Values& values() const { return m_values; }
    QString comment() const { return m_values.comment; }
    bool sentSuccessfully() const { return m_values.sentSuccessfully; }
    /// Empty unless the record stands as sent at a known time.
    QString sentTimeText() const;
    /// The dialog hides while its send dialog is open.
    bool isVisible() const { return !m_sendDialog.isOpen(); }

    /// The dialog is in place: a send left in failure is offered again.
    void completeCreation();
    /// Stores the values. An open send dialog keeps the user's name and closes; a failure that it shows is
    /// remembered for the next visit.
    void finish();
    /// Closes an open send dialog. Unless the record has been sent, puts back the values seen at the opening,
    /// or at the last send. Stores them.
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

    SubmissionPopup(const SendContext& context, PopupParent* popupParent, QUrl skin, FeedbackVO& record,
                    Values values);

    Language language() const;
    TamoModel& model() const { return m_context.model; }
    /// Builds the mail in the guide's language, as sent now.
    EmailCreator mailCreator() const;
    void edit(const Values& values, Store store);

    /// Whether a store notes a failure that the send dialog shows, or leaves the note as it is.
    enum class FailureNote { Renewed, Kept };

    /// The rating keeps edits of the comment in the model alone.
    virtual Store storeOfEdits() const = 0;
    /// The feedback keeps its note of a failed send when the send dialog closes, so that the next visit
    /// offers the send again unless the user has been through an edit, a reset, go back or finished.
    virtual FailureNote failureNoteOnSendDialogClose() const = 0;
    /// Writes what the base does not hold in the record into the model, and the record to the device.
    virtual void writeOwnValues(const Values& values) = 0;
    virtual void saveRecord() = 0;
    virtual Parcel pack() const = 0;
    /// Records a send that succeeds after the dialog has gone, when the record may be all that is left.
    virtual SendDataPopup::LateSuccess lateSuccess() const = 0;

private:
    void store(Store store, FailureNote note = FailureNote::Renewed);
    void setValues(const Values& values);
    void openSendDialog(SendDataOpener::Start start);
    void onSendDialogClosed(const QDateTime& sentTime);

    const SendContext& m_context;
    PopupParent* m_popupParent;
    QUrl m_skin;
    FeedbackVO& m_record;
    Values m_values;
    Values m_initialValues;
    SendDataOpener m_sendDialog;
};

} // namespace tamo
