#pragma once

#include "views/dialogs/PopupParent.h"
#include "views/dialogs/SendDataOpener.h"
#include "views/panels/FormItem.h"

namespace tamo {

class PlaybackPM;

/// A form's title, rows and buttons. It sends the form through the send dialog, keeps its sent state, and
/// tells the responses whether the form is filled or sent.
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

    bool isVisible() const { return m_isShown && !m_sendDialog.isOpen(); }
    bool sentSuccessfully() const { return m_sentSuccessfully; }
    /// Empty while the form is not sent.
    QString sentTime() const;
    bool canSubmit() const;
    bool canReset() const { return isFilled() || m_sentSuccessfully; }

    Q_INVOKABLE void submit();
    Q_INVOKABLE void reset();

    /// The step has been set up around the panel, so that others are ready to hear from it.
    void completeCreation();
    /// Shows the panel or, where the form remembers a failed send, the dialog that offers another try.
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
    void openSendDialog(SendDataOpener::Start start);
    void reopenFailedSend();
    void onSendDialogClosed(const QDateTime& sentTime);
    SendDataPopup::LateSuccess lateSuccess();

    OperatorFormVO& m_form;
    const PlaybackPM& m_playback;
    EventBus& m_bus;
    TamoModel& m_model;
    Scheduler& m_scheduler;
    QList<FormItem*> m_rows;
    bool m_isCreated = false;
    bool m_isShown = false;
    bool m_hasLeftStage = false;
    bool m_sentSuccessfully;
    PopupParent m_popupParent;
    SendDataOpener m_sendDialog;
};

} // namespace tamo
