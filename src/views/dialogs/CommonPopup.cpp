/*
 * Keeps a dialog's title and closed state, and signals only when one changes.
 */
#include "views/dialogs/CommonPopup.h"

#include "core/Assign.h"

namespace tamo {

CommonPopup::CommonPopup(QUrl skin, QString title)
    : m_skin(std::move(skin))
    , m_title(std::move(title))
{
}

void CommonPopup::close()
{
    // The flag is set before the signal, so handlers already see isClosed() as true.
    if (assign(m_isClosed, true))
        emit closed();
}

void CommonPopup::setTitle(const QString& title)
{
    if (assign(m_title, title))
        emit titleChanged();
}

} // namespace tamo
