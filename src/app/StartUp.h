#pragma once

#include "app/Preloader.h"
#include "core/Scheduler.h"

#include <QObject>
#include <QUrl>

#include <vector>

namespace tamo {

class SkinWindow;

/// Shows the splash and takes the player through the phases of its start, each in a turn of its own so that
/// the splash can be drawn between them. The fonts are what is downloaded, and the compiled skins the
/// libraries.
class StartUp : public QObject {
public:
    struct Plan {
        /// The skins to load.
        std::vector<QUrl> libraries;
        /// What builds the player. The last of them replaces the splash.
        std::vector<Scheduler::Task> initialisation;
    };

    /// Begins once the window, which the caller is to show, has drawn the splash.
    StartUp(Scheduler& scheduler, const Device& device, SkinWindow& window, Plan plan);

private:
    void showSplash();
    void loadLibrary(int index);
    void initialise(int index);

    Scheduler& m_scheduler;
    SkinWindow& m_window;
    Plan m_plan;
    Preloader m_preloader;
    Subscription m_nextPhase;
};

} // namespace tamo
