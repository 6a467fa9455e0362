/*
 * Supplies the captions of the settings menu in the language given at construction, and records
 * the chosen entry before closing.
 */
#include "views/dialogs/SettingsPopup.h"

#include "views/dialogs/DialogTexts.h"

namespace tamo {

namespace {
constexpr TextPair RESET{u"Clear my progress", u"מחיקת ההתקדמות שלי"};
constexpr TextPair CONTACT{u"Contact us", u"צור קשר"};
constexpr TextPair ABOUT{u"About", u"אודות"};
} // namespace

SettingsPopup::SettingsPopup(Language language)
    : CommonPopup(QStringLiteral("qrc:/Tamo/Dialogs/SettingsPopupSkin.qml"))
    , m_language(language)
{
}

QString SettingsPopup::resetCaption() const
{
    return RESET.in(m_language);
}

QString SettingsPopup::contactCaption() const
{
    return CONTACT.in(m_language);
}

QString SettingsPopup::aboutCaption() const
{
    return ABOUT.in(m_language);
}

QString SettingsPopup::okCaption() const
{
    return DialogTexts::OK.in(m_language);
}

void SettingsPopup::choose(Entry entry)
{
    // Stored before close(), so that a listener to the closing can already ask which entry was
    // clicked.
    m_clickedButton = entry;
    close();
}

} // namespace tamo
