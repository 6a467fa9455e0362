/*
 * Hands its skin and title to the base class and keeps the message.
 */
#include "views/dialogs/AlertPopup.h"

namespace tamo {

AlertPopup::AlertPopup(QString title, QString message)
    : CommonPopup(QStringLiteral("qrc:/Tamo/Dialogs/AlertPopupSkin.qml"), std::move(title))
    , m_msg(std::move(message))
{
}

} // namespace tamo
