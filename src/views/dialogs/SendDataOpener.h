#pragma once

#include "views/dialogs/SendDataPopup.h"

#include <QPointer>

namespace tamo {

class PopupParent;

/// A view's hold on its send dialog, of which it has at most one. The view hides while the dialog is open.
/// A dialog that is still open closes with its opener, unannounced. What the send does to the record, the
/// view hears from Submissions.
class SendDataOpener : public QObject {
    Q_OBJECT

public:
    /// The dialog closes by its own buttons or after a success, or because its view goes.
    enum class ClosedBy { Dialog, Opener };
    Q_ENUM(ClosedBy)

    explicit SendDataOpener(const SendContext& context);
    ~SendDataOpener() override;

    /// Shows the dialog over the parent, without modality. Does nothing while one is open.
    void open(Parcel parcel, PopupParent* parent);
    bool isOpen() const { return m_dialog != nullptr; }
    bool showsFailure() const;

    // Both do nothing without an open dialog. A send that is under way goes on.

    void close();
    /// Stores the name that the user has entered first.
    void saveInfoAndClose();

signals:
    void openChanged();
    /// The dialog no longer counts as open.
    void closed(tamo::SendDataOpener::ClosedBy closedBy);

private:
    void onClosed();

    const SendContext& m_context;
    QPointer<SendDataPopup> m_dialog;
    bool m_isClosing = false;
};

} // namespace tamo
