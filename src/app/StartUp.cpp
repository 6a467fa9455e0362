/*
 * Runs the start as a chain of deferred calls. The first frame of the splash schedules the first
 * library, each library schedules the next call, and the initialisation tasks follow in the same
 * manner. m_nextPhase holds the link that is pending, and the preloader behind the splash is told
 * of the progress on the way.
 */
#include "app/StartUp.h"

#include "views/controls/EmbeddedFonts.h"
#include "views/controls/SkinWindow.h"

namespace tamo {

StartUp::StartUp(Scheduler& scheduler, const Device& device, SkinWindow& window, Plan plan)
    : m_scheduler(scheduler)
    , m_window(window)
    , m_plan(std::move(plan))
    , m_preloader(device)
{
    const auto followWindow = [this] { m_preloader.setStageSize(m_window.size()); };
    connect(&window, &QWindow::widthChanged, this, followWindow);
    connect(&window, &QWindow::heightChanged, this, followWindow);
    // The signals tell only of changes, so the present size is passed on by hand.
    followWindow();

    EmbeddedFonts::load(std::bind_front(&Preloader::onDownloadProgress, &m_preloader));
    showSplash();
}

void StartUp::showSplash()
{
    QQmlComponent splash(&m_window.engine(), QUrl(QStringLiteral("qrc:/Tamo/App/PreloaderSkin.qml")));
    m_window.setSkin(splash, {{QStringLiteral("host"), QVariant::fromValue(&m_preloader)}});
    // Single-shot, because frameSwapped comes with every frame and a second one would start the
    // chain again.
    connect(
        &m_window, &QQuickWindow::frameSwapped, this,
        [this] { m_nextPhase = m_scheduler.defer([this] { loadLibrary(0); }); }, Qt::SingleShotConnection);
}

void StartUp::loadLibrary(int index)
{
    const int count = static_cast<int>(m_plan.libraries.size());
    // The call past the last library goes on to the first task in the same turn, so two libraries
    // and two tasks take four turns.
    if (index == count) {
        initialise(0);
        return;
    }
    // As a child of the engine, the component keeps what it has loaded in the engine's cache.
    const auto* library = new QQmlComponent(&m_window.engine(), m_plan.libraries[index], &m_window.engine());
    m_preloader.onLibraryProgress(index, count, library->progress());
    m_preloader.onLibraryComplete(index, count);
    m_nextPhase = m_scheduler.defer([this, index] { loadLibrary(index + 1); });
}

void StartUp::initialise(int index)
{
    const int count = static_cast<int>(m_plan.initialisation.size());
    m_preloader.onInitProgress(count);
    // The plan must hold at least one task, since task 0 is run before index is compared with
    // count.
    m_plan.initialisation[index]();
    if (index + 1 < count)
        m_nextPhase = m_scheduler.defer([this, index] { initialise(index + 1); });
}

} // namespace tamo
