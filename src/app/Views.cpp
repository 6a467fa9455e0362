#include "app/Views.h"

#include "app/Beans.h"

namespace tamo {

Views::Views(Beans& beans)
    : background(beans.bus, beans.playback, beans.downloads, beans.library)
    , settingsMenu(beans.bus, beans.playback, beans.popups, beans.clickGate, beans.platform.hostPage,
                   beans.platform.settings.homePageAddress)
    , playerWindow(
          {
              .background = background,
              .settingsMenu = settingsMenu,
          },
          beans.bus, beans.playback, beans.playerWindowController, beans.popups, beans.platform.hostPage,
          beans.platform.storage)
{
}

} // namespace tamo
