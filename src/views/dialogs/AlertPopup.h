/*
 * Adds a message to the common dialog for its skin to show.
 */
#pragma once

#include "views/dialogs/CommonPopup.h"

namespace tamo {

/// The message box.
class AlertPopup : public tamo::CommonPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its opener makes it")
    Q_PROPERTY(QString msg MEMBER m_msg CONSTANT)

public:
    AlertPopup(QString title, QString message);

private:
    // Its property is CONSTANT, so bindings would not notice a later change.
    QString m_msg;
};

} // namespace tamo
