#pragma once

#include "views/dialogs/SendDataPopup.h"

#include <QPointer>

namespace tamo {

class PopupParent;

/// A view's hold on its send dialog, of which it has at most one. The view hides while the dialog is open.
/// A dialog that is still open closes with its opener, unannounced.
class SendDataOpener : public QObject {
    Q_OBJECT

public:
    enum class Start { AskingForName, InFailedState };

    explicit SendDataOpener(const SendContext& context);
    ~SendDataOpener() override;

    /// Shows the dialog over the parent, without modality. Does nothing while one is open.
    void open(Parcel parcel, Start start, PopupParent* parent, SendDataPopup::LateSuccess onLateSuccess = {});
    bool isOpen() const { return m_dialog != nullptr; }
    bool showsFailure() const;

    // Both do nothing without an open dialog. A send that is under way goes on.

    void close();
    /// Stores the name that the user has entered first.
    void saveInfoAndClose();

signals:
    void openChanged();
    /// The time is invalid unless the submission went out. The dialog no longer counts as open.
    void closed(const QDateTime& sentTime);

private:
    void onClosed();

    const SendContext& m_context;
    QPointer<SendDataPopup> m_dialog;
};

} // namespace tamo
