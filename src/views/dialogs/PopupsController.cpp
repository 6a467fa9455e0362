/*
 * Wraps each dialog with its modality and parent, adds it to the list of open ones and removes it
 * when it closes.
 */
#include "views/dialogs/PopupsController.h"

#include "views/dialogs/AlertPopup.h"

namespace tamo {

PlacedPopup::PlacedPopup(std::unique_ptr<CommonPopup> popup, Modality modality, PopupParent* parent)
    : m_popup(std::move(popup))
    , m_modality(modality)
    , m_parent(parent)
{
    // The guarded pointer is already null when this signal comes, so QML reads the parent again
    // and gets null, which stands for the window.
    if (parent)
        connect(parent, &QObject::destroyed, this, &PlacedPopup::popupParentChanged);
}

PopupsController::PopupsController(Scheduler& scheduler)
    : m_popups(scheduler)
{
}

void PopupsController::addPopup(std::unique_ptr<CommonPopup> popup, Modality modality, PopupParent* parent)
{
    emit opening();
    const PlacedPopup& placed =
        m_popups.append(std::make_unique<PlacedPopup>(std::move(popup), modality, parent));
    // Qt calls handlers in the order they were connected. An opener that connected before
    // addPopup() therefore reads its result before the dialog is removed here.
    connect(placed.popup(), &CommonPopup::closed, this, [this, &placed] { m_popups.remove(placed); });
}

void PopupsController::showAlert(const QString& title, const QString& message)
{
    addPopup(std::make_unique<AlertPopup>(title, message));
}

} // namespace tamo
