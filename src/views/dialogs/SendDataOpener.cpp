/*
 * Opens a view's send dialog, tracks it until it closes, and reports who closed it. The popups
 * controller receives the dialog itself; only a QPointer stays here.
 */
#include "views/dialogs/SendDataOpener.h"

#include "views/dialogs/PopupsController.h"

namespace tamo {

using State = SendDataPopup::State;

SendDataOpener::SendDataOpener(const SendContext& context)
    : m_context(context)
{
}

SendDataOpener::~SendDataOpener()
{
    // Keeps the close() below from reaching listeners while the opener is being destroyed.
    blockSignals(true);
    close();
}

void SendDataOpener::open(Parcel parcel, PopupParent* parent)
{
    if (isOpen())
        return;
    auto dialog = std::make_unique<SendDataPopup>(m_context, std::move(parcel));
    // Taken before the move further down empties the unique_ptr.
    m_dialog = dialog.get();
    connect(m_dialog, &CommonPopup::closed, this, &SendDataOpener::onClosed);
    emit openChanged();
    m_context.popups.addPopup(std::move(dialog), Modality::Modeless, parent);
}

bool SendDataOpener::showsFailure() const
{
    return m_dialog && m_dialog->currentState() == State::SendFailed;
}

void SendDataOpener::close()
{
    if (!m_dialog)
        return;
    // Up only during close(), so that onClosed() can tell this closing from the dialog's own.
    m_isClosing = true;
    m_dialog->close();
    m_isClosing = false;
}

void SendDataOpener::saveInfoAndClose()
{
    if (m_dialog)
        m_dialog->saveInfo();
    close();
}

void SendDataOpener::onClosed()
{
    // Cleared first, so that listeners to both signals find isOpen() false.
    m_dialog.clear();
    emit openChanged();
    emit closed(m_isClosing ? ClosedBy::Opener : ClosedBy::Dialog);
}

} // namespace tamo
