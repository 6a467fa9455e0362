#pragma once

#include "core/Language.h"
#include "views/dialogs/CommonPopup.h"

namespace tamo {

class HostPage;

/// Tells that a file of the guide could not be loaded.
class LoadErrorPopup : public tamo::CommonPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its opener makes it")
    Q_PROPERTY(QString buttonCaption MEMBER m_buttonCaption CONSTANT)

public:
    /// The button promises another try only where the host page can reload the player.
    LoadErrorPopup(Language language, const HostPage& hostPage);

private:
    QString m_buttonCaption;
};

} // namespace tamo
