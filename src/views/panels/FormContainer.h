#pragma once

#include "views/dialogs/PopupParent.h"
#include "views/dialogs/SendDataOpener.h"
#include "views/panels/FormItem.h"

namespace tamo {

class PlaybackPM;

/// A form's title, rows and buttons. It sends the form through the send dialog, shows its sent state as
/// Submissions has it, and tells the responses whether the form is filled or sent. While the form is being
/// sent, or its failed send was left unseen, the panel shows the send dialog in its place.
class FormContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its stage object makes it")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariant rows READ rowsForSkin CONSTANT)
    Q_PROPERTY(QString resetCaption READ resetCaption CONSTANT)
    Q_PROPERTY(QString submitCaption READ submitCaption CONSTANT)
    Q_PROPERTY(bool noSubmit READ noSubmit CONSTANT)
    Q_PROPERTY(bool onlyOnce READ onlyOnce CONSTANT)
    Q_PROPERTY(tamo::PopupParent* popupParent READ popupParent CONSTANT)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool sentSuccessfully READ sentSuccessfully NOTIFY evaluated)
    Q_PROPERTY(QString sentTime READ sentTime NOTIFY evaluated)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY evaluated)
    Q_PROPERTY(bool canReset READ canReset NOTIFY evaluated)

public:
    FormContainer(OperatorFormVO& form, const PlaybackPM& playback, EventBus& bus, const SendContext& context,
                  QObject* parent);

    QString title() const;
    QString resetCaption() const;
    QString submitCaption() const;
    bool noSubmit() const;
    bool onlyOnce() const;
    /// The media pane, over which the send dialog opens.
    PopupParent* popupParent() { return &m_popupParent; }

    const SubmissionRecord& record() const { return m_record; }
    bool isVisible() const { return m_isShown && !m_sendDialog.isOpen(); }
    bool sentSuccessfully() const;
    /// Empty while the form is not sent.
    QString sentTime() const;
    bool canSubmit() const;
    bool canReset() const { return isFilled() || sentSuccessfully(); }

    Q_INVOKABLE void submit();
    Q_INVOKABLE void reset();

    /// The step has been set up around the panel, so that others are ready to hear from it.
    void completeCreation();
    /// Shows the panel or, while the form is being sent or remembers a failed send, the send dialog.
    void makeVisible();
    /// Closes the send dialog. The form remembers a failure that it shows.
    void makeInvisible();
    void leaveStage();

signals:
    void visibleChanged();
    void evaluated();

private:
    QVariant rowsForSkin() const;
    void answerUntouchedCheckBoxes();

    bool isFilled() const;
    bool isComplete() const;
    void evaluate();

    void saveEdits();
    void openSendDialog();
    /// Over a send that is under way or failed unseen.
    void reopenSendDialog();
    void onSendDialogClosed(SendDataOpener::ClosedBy closedBy);
    void followRecord();
    void tellResponses();

    OperatorFormVO& m_form;
    const PlaybackPM& m_playback;
    EventBus& m_bus;
    TamoModel& m_model;
    Scheduler& m_scheduler;
    Submissions& m_submissions;
    SubmissionRecord m_record;
    QList<FormItem*> m_rows;
    bool m_isCreated = false;
    bool m_isShown = false;
    bool m_hasLeftStage = false;
    /// As last shown, so that a change of it is told once.
    bool m_showsSent;
    PopupParent m_popupParent;
    SendDataOpener m_sendDialog;
};

} // namespace tamo
