/*
 * Ties the loading state, the window's announcement and the load error popup together for the
 * skin. Structure loading and preloading both feed loadingChanged. A load error pauses playback
 * and holds it until the popup closes; then the page reloads or, where it cannot, held playback
 * goes on.
 */
#include "views/window/PlayerWindow.h"

#include "backend/ItemLoadEvent.h"
#include "model/TamoModel.h"
#include "platform/device/HostPage.h"
#include "platform/store/Store.h"
#include "playback/PlaybackPM.h"
#include "views/dialogs/LoadErrorPopup.h"
#include "views/dialogs/PopupsController.h"
#include "views/window/PlayerWindowController.h"
#include "views/window/PlayerWindowEvent.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

// Each side is read on its own, and a missing store, a missing key or text that is not a number
// gives 0. A stored width of 640 without a height gives 640 by 0.
QSize readStoredSize(Storage& storage)
{
    const auto store = storage.open(u"tamo"_s);
    if (!store)
        return {0, 0};
    const auto side = [&](const QString& key) { return (*store)->read(key).value_or(QByteArray()).toInt(); };
    return {side(u"width"_s), side(u"height"_s)};
}

} // namespace

PlayerWindow::PlayerWindow(Parts parts, EventBus& bus, PlaybackPM& playback,
                           const PlayerWindowController& controller, PopupsController& popups,
                           HostPage& hostPage, Storage& storage)
    : m_parts(parts)
    , m_bus(bus)
    , m_playback(playback)
    , m_controller(controller)
    , m_popups(popups)
    , m_hostPage(hostPage)
    , m_storedSize(readStoredSize(storage))
    , m_playerWindowPM(bus)
    , m_loadErrors(bus.subscribe(ItemLoadEvent::ITEM_LOAD_ERROR, this, &PlayerWindow::showLoadError))
{
    connect(&controller, &PlayerWindowController::isStructureLoadingChanged, this,
            &PlayerWindow::loadingChanged);
    connect(&playback, &PlaybackPM::isPreloadingChanged, this, &PlayerWindow::loadingChanged);
    connect(&playback, &PlaybackPM::preloadingTextChanged, this, &PlayerWindow::loadingChanged);
}

void PlayerWindow::addedToScreen()
{
    // m_playerWindowPM has subscribed during construction, so it can answer this notice with
    // PM_CREATED.
    m_bus.raise(PlayerWindowEvent::WINDOW_CREATED, {.window = this});
}

bool PlayerWindow::isBlocked() const
{
    return m_controller.isStructureLoading();
}

bool PlayerWindow::isLoading() const
{
    return isBlocked() || m_playback.isPreloading();
}

QString PlayerWindow::loadingText() const
{
    return m_playback.preloadingText();
}

void PlayerWindow::showLoadError()
{
    // Further errors while the popup is open add no second popup and leave the held state alone.
    if (std::exchange(m_isLoadErrorOpen, true))
        return;

    // Read before pause(), after which it would no longer show that the step was playing.
    m_isPlaybackHeld = m_playback.playState() == PlaybackStates::PLAY;
    m_playback.pause();
    // The media of a step come before the step plays, and so do their load errors.
    m_playbackHold = connect(&m_playback, &PlaybackPM::playStateChanged, this,
                             &PlayerWindow::holdPlaybackWhileLoadErrorShows);

    auto popup = std::make_unique<LoadErrorPopup>(m_playback.tamoModel().language(), m_hostPage);
    // Connected before the move below, which leaves popup null.
    connect(popup.get(), &CommonPopup::closed, this, &PlayerWindow::closeLoadError);
    m_popups.addPopup(std::move(popup));
}

void PlayerWindow::holdPlaybackWhileLoadErrorShows()
{
    if (m_playback.playState() != PlaybackStates::PLAY)
        return;
    // Playback that starts under the popup is remembered too, so closeLoadError can resume it.
    m_isPlaybackHeld = true;
    m_playback.pause();
}

/// Where the player cannot start anew, the guide plays on without what failed.
void PlayerWindow::closeLoadError()
{
    m_isLoadErrorOpen = false;
    // The hold has to go before play(), or it would pause the step again at once.
    disconnect(m_playbackHold);
    if (m_hostPage.canReload())
        m_hostPage.reload();
    else if (std::exchange(m_isPlaybackHeld, false))
        m_playback.play();
}

} // namespace tamo
