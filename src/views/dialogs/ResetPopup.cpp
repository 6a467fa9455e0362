/*
 * Asks the user to confirm or refuse the clearing of progress. Either answer closes the popup if
 * the click gate accepts the click, and the popup itself clears nothing: it only remembers a
 * refusal.
 */
#include "views/dialogs/ResetPopup.h"

#include "platform/device/ClickGate.h"
#include "views/dialogs/DialogTexts.h"

namespace tamo {

namespace {
constexpr TextPair TITLE{u"FYI:\r\nThis will clear your progress",
                         u"לידיעתך:\r\nההתקדמות שלך תימחק אם תבחר להמשיך"};
constexpr TextPair NEVERMIND{u"Nevermind", u"לא משנה"};
} // namespace

ResetPopup::ResetPopup(Language language, ClickGate& clickGate)
    : CommonPopup(QStringLiteral("qrc:/Tamo/Dialogs/ResetPopupSkin.qml"), TITLE.in(language))
    , m_language(language)
    , m_clickGate(clickGate)
{
}

QString ResetPopup::nevermindCaption() const
{
    return NEVERMIND.in(m_language);
}

QString ResetPopup::okCaption() const
{
    return DialogTexts::OK.in(m_language);
}

void ResetPopup::confirm()
{
    if (m_clickGate.IsValidClick())
        close();
}

void ResetPopup::decline()
{
    if (!m_clickGate.IsValidClick())
        return;
    // Set before close(), so that a listener to the closing already finds the refusal.
    m_nevermind = true;
    close();
}

} // namespace tamo
