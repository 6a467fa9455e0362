/*
 * Connects the views to the beans: each is handed the bus and those beans, platform services and
 * settings that it works with. Some views also need one another, so the construction runs from the
 * independent ones to playerWindow, which is handed seven of the others. The panel factory, the
 * response context and the file resolver are not among those seven.
 */
#include "app/Views.h"

#include "app/Beans.h"

namespace tamo {

// C++ initialises members in the order of their declaration, whatever the order of this list.
// Moving one in the header can therefore break the construction: media needs responseContext and
// filesAndURLs to be complete before it.
Views::Views(Beans& beans)
    : background(beans.bus, beans.playback, beans.downloads, beans.library)
    , settingsMenu(beans.bus, beans.playback, beans.popups, beans.clickGate, beans.platform.hostPage,
                   beans.platform.settings.homePageAddress)
    , breadCrumbs(beans.bus, beans.platform.scheduler, beans.playback, beans.clickGate, beans.platform.device)
    , panelFactory(beans.bus, beans.platform.scheduler, beans.playback, beans.library, beans.sendContext)
    , stage(beans.bus, beans.platform.scheduler, beans.playback, beans.library, beans.platform.device)
    , responseContext{beans.bus, beans.platform.scheduler, beans.clickGate, beans.playback, beans.images}
    , filesAndURLs(beans.bus, beans.platform.scheduler, beans.playback, beans.platform.hostPage,
                   PathResolver(beans.platform.programDirectory))
    , media(beans.bus, responseContext, beans.platform.device, beans.platform.random, filesAndURLs)
    , bottomBar(beans.bus, beans.platform.scheduler, beans.playback, beans.clickGate, beans.platform.hostPage,
                beans.platform.settings.homePageAddress)
    , systemStepContainer(beans.bus, beans.platform.scheduler, beans.playback, beans.sendContext,
                          beans.images)
    , playerWindow(
          {
              .background = background,
              .settingsMenu = settingsMenu,
              .breadCrumbs = breadCrumbs,
              .stage = stage,
              .media = media,
              .bottomBar = bottomBar,
              .systemStepContainer = systemStepContainer,
          },
          beans.bus, beans.playback, beans.playerWindowController, beans.popups, beans.platform.hostPage,
          beans.platform.storage)
{
}

} // namespace tamo
