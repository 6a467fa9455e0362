#pragma once

#include "core/Language.h"
#include "views/dialogs/CommonPopup.h"

namespace tamo {

class ClickGate;

/// Asks before the user's progress is cleared.
class ResetPopup : public tamo::CommonPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its opener makes it")
    Q_PROPERTY(QString nevermindCaption READ nevermindCaption CONSTANT)
    Q_PROPERTY(QString okCaption READ okCaption CONSTANT)

public:
    ResetPopup(Language language, ClickGate& clickGate);

    QString nevermindCaption() const;
    QString okCaption() const;

    Q_INVOKABLE void confirm();
    Q_INVOKABLE void decline();

    /// The user chose to keep the progress.
    bool nevermind() const { return m_nevermind; }

private:
    Language m_language;
    ClickGate& m_clickGate;
    bool m_nevermind = false;
};

} // namespace tamo
