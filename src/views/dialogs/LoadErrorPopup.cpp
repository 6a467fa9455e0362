/*
 * Chooses the title and button caption when the dialog is built, in the language given then.
 */
#include "views/dialogs/LoadErrorPopup.h"

#include "platform/device/HostPage.h"
#include "views/dialogs/DialogTexts.h"

namespace tamo {

namespace {
constexpr TextPair TITLE{u"The Wizlet you were using is\nunavailable for some reason. Sorry.",
                         u"הויזלט אינו זמיו כרגע מסיבה כלשהי. עימכם הסליחה."};
}

// In English the button reads "Try again" if the page can reload, and "OK" if it cannot.
LoadErrorPopup::LoadErrorPopup(Language language, const HostPage& hostPage)
    : CommonPopup(QStringLiteral("qrc:/Tamo/Dialogs/LoadErrorPopupSkin.qml"), TITLE.in(language))
    , m_buttonCaption((hostPage.canReload() ? DialogTexts::TRY_AGAIN : DialogTexts::OK).in(language))
{
}

} // namespace tamo
