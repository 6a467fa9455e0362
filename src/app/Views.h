#pragma once

#include "views/panels/PanelFactory.h"
#include "views/stage/MediaViewContainer.h"
#include "views/wheel/FilesAndURLs.h"
#include "views/wheel/Media.h"
#include "views/window/PlayerWindow.h"

namespace tamo {

struct Beans;

/// The hosts of the window and of the views inside it, built in the order in which they stand here. That is
/// the order in which they hear a notice on the bus: the background has to read the next step before the
/// stage takes it away.
struct Views {
    explicit Views(Beans& beans);

    WindowBackground background;
    SettingsMenu settingsMenu;
    Breadcrumbs breadCrumbs;
    PanelFactory panelFactory;
    MediaViewContainer stage;
    ResponseContext responseContext;
    FilesAndURLs filesAndURLs;
    Media media;
    BottomBar bottomBar;
    SystemStepContainer systemStepContainer;

    PlayerWindow playerWindow;
};

} // namespace tamo
