/*
 * Assembles the player in two stages. The constructor makes the window and gives StartUp a plan of
 * skins and tasks, then shows the window; the tasks run later from the scheduler. They build the
 * beans and the controller, then open the project and put the application skin in place of the
 * splash. Until the first task has run there are no beans or views to ask for.
 */
#include "app/TamoPlayerMobile.h"

#include "app/ApplicationController.h"
#include "app/Beans.h"
#include "app/ScreenRules.h"
#include "app/StartUp.h"
#include "app/Views.h"
#include "platform/device/Advertising.h"
#include "platform/device/DebugConsole.h"
#include "platform/device/Device.h"

using namespace Qt::StringLiterals;

namespace tamo {

namespace {
// Named once for both uses: the plan loads this address into the engine's cache, and showPlayer()
// finds it there.
constexpr auto APPLICATION_SKIN = "qrc:/Tamo/App/ApplicationSkin.qml"_L1;
}

TamoPlayerMobile::TamoPlayerMobile(Platform platform, QString projectPath)
    : m_platform(std::move(platform))
    , m_projectPath(std::move(projectPath))
    , m_skinContext(m_platform.scheduler, m_platform.device, m_images)
    , m_window(std::make_unique<SkinWindow>(m_skinContext))
    , m_trace(*m_window)
{
    m_window->setTitle(u"Zezivez"_s);
    m_window->setColor(BACKGROUND_COLOR);
    // At a scale of 1.5 the minimum of 960 x 500 becomes 1440 x 750.
    m_window->setMinimumSize(MINIMUM_SIZE * skinScale());
    m_window->resize(DESKTOP_SIZE * skinScale());

    StartUp::Plan plan{
        .libraries = {QUrl(u"qrc:/Tamo/Window/WindowSkin.qml"_s), QUrl(APPLICATION_SKIN)},
        .initialisation = {[this] { buildBeans(); }, [this] { showPlayer(); }},
    };
    // Made before the window is shown, so that its wait for the first frame is in place when that
    // frame comes.
    m_startUp =
        std::make_unique<StartUp>(m_platform.scheduler, m_platform.device, *m_window, std::move(plan));

    m_window->setVisibility(m_platform.device.isHandheld() ? QWindow::FullScreen : QWindow::Windowed);
    keepInLandscape(m_platform.device);
}

// Defined here, where the classes that the header only declares are complete, as the unique_ptr
// members need.
TamoPlayerMobile::~TamoPlayerMobile() = default;

Views& TamoPlayerMobile::views() const
{
    return *m_applicationController->views();
}

void TamoPlayerMobile::buildBeans()
{
    m_beans = std::make_unique<Beans>(m_platform, m_images);
    m_applicationController = std::make_unique<ApplicationController>(*m_beans);
    m_platform.console.attach(*this);
}

void TamoPlayerMobile::showPlayer()
{
    // Connected before the project is opened, so that a step shown during the opening is not
    // missed.
    m_trace.followPlayback(m_beans->playback);
    m_applicationController->applicationInvokeHandler({m_projectPath});

    QQmlComponent skin(&m_window->engine(), QUrl(APPLICATION_SKIN));
    const QVariantMap hosts{
        {u"playerWindow"_s, QVariant::fromValue(&views().playerWindow)},
        {u"popups"_s, QVariant::fromValue(&m_beans->popups)},
        {u"toolTip"_s, QVariant::fromValue(&m_skinContext.toolTip())},
    };
    m_window->setSkin(skin, hosts, skinScale());
    m_isStarted = true;

    m_platform.advertising.setAndroidPublisherKey(m_platform.settings.adPublisherKey);
    m_platform.advertising.cacheAds();
}

// A handheld with a density of 240 and a pixel ratio of 2 gets 1.5 / 2 = 0.75. The window must
// exist already, since its ratio is asked for.
qreal TamoPlayerMobile::skinScale() const
{
    using namespace CustomRuntimeDPIProvider;
    const qreal density = static_cast<qreal>(runtimeDPI(m_platform.device)) / APPLICATION_DPI;

    // On a tablet or phone the density is meant in the screen's own pixels; a desktop keeps its user's
    // scaling.
    return m_platform.device.isHandheld() ? density / m_window->devicePixelRatio() : density;
}

} // namespace tamo
