#pragma once

#include "views/breadcrumbs/Breadcrumbs.h"
#include "views/stage/MediaViewContainer.h"
#include "views/systemsteps/screen/SystemStepContainer.h"
#include "views/wheel/BottomBar.h"
#include "views/wheel/Media.h"
#include "views/window/PlayerWindowPM.h"
#include "views/window/SettingsMenu.h"
#include "views/window/WindowBackground.h"

#include <QObject>
#include <QQmlEngine>
#include <QSize>

namespace tamo {

class PlayerWindowController;
class Storage;

/// The one window of the player: the frame around the other views, and what tells about loading.
class PlayerWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(tamo::WindowBackground* background READ background CONSTANT)
    Q_PROPERTY(tamo::SettingsMenu* settingsMenu READ settingsMenu CONSTANT)
    Q_PROPERTY(tamo::Breadcrumbs* breadCrumbs READ breadCrumbs CONSTANT)
    Q_PROPERTY(tamo::MediaViewContainer* stage READ stage CONSTANT)
    Q_PROPERTY(tamo::Media* media READ media CONSTANT)
    Q_PROPERTY(tamo::BottomBar* bottomBar READ bottomBar CONSTANT)
    Q_PROPERTY(tamo::SystemStepContainer* systemStepContainer READ systemStepContainer CONSTANT)
    Q_PROPERTY(QSize storedSize READ storedSize CONSTANT)
    Q_PROPERTY(bool isBlocked READ isBlocked NOTIFY loadingChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(QString loadingText READ loadingText NOTIFY loadingChanged)

public:
    /// What the skin shows.
    struct Parts {
        WindowBackground& background;
        SettingsMenu& settingsMenu;
        Breadcrumbs& breadCrumbs;
        MediaViewContainer& stage;
        Media& media;
        BottomBar& bottomBar;
        SystemStepContainer& systemStepContainer;
    };

    PlayerWindow(Parts parts, EventBus& bus, PlaybackPM& playback, const PlayerWindowController& controller,
                 PopupsController& popups, HostPage& hostPage, Storage& storage);

    /// Announces the window, which leads to the opening of the project.
    void addedToScreen();

    WindowBackground* background() const { return &m_parts.background; }
    SettingsMenu* settingsMenu() const { return &m_parts.settingsMenu; }
    Breadcrumbs* breadCrumbs() const { return &m_parts.breadCrumbs; }
    MediaViewContainer* stage() const { return &m_parts.stage; }
    Media* media() const { return &m_parts.media; }
    BottomBar* bottomBar() const { return &m_parts.bottomBar; }
    SystemStepContainer* systemStepContainer() const { return &m_parts.systemStepContainer; }

    /// The size that the operator has stored for the window. A side of 0 fills the application.
    QSize storedSize() const { return m_storedSize; }
    /// There is no guide to act on yet.
    bool isBlocked() const;
    bool isLoading() const;
    QString loadingText() const;

signals:
    void loadingChanged();

private:
    void showLoadError();
    void holdPlaybackWhileLoadErrorShows();
    void closeLoadError();

    Parts m_parts;
    EventBus& m_bus;
    PlaybackPM& m_playback;
    const PlayerWindowController& m_controller;
    PopupsController& m_popups;
    HostPage& m_hostPage;
    QSize m_storedSize;
    bool m_isLoadErrorOpen = false;
    /// Playback was stopped for the load error, and goes on where the player cannot start anew.
    bool m_isPlaybackHeld = false;
    QMetaObject::Connection m_playbackHold;
    PlayerWindowPM m_playerWindowPM;
    Subscription m_loadErrors;
};

} // namespace tamo
