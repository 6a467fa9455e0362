#pragma once

#include "core/EventBus.h"
#include "views/wheel/WheelButton.h"
#include "views/wheel/WheelResponses.h"

#include <QObject>
#include <QQmlEngine>

class QRandomGenerator;

namespace tamo {

class Device;
class FilesAndURLs;

/// The response wheel view: all that lies below the breadcrumb trail while a step is shown. At the end of a
/// step it offers the step's responses around the wheel; while the step plays, the playback buttons.
class Media : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(tamo::HostListModel* goResponses READ goResponses CONSTANT)
    Q_PROPERTY(tamo::HostListModel* moreResponses READ moreResponses CONSTANT)
    Q_PROPERTY(tamo::FilesAndURLs* filesAndURLs READ filesAndURLs CONSTANT)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool isStateChangeAnimated READ isStateChangeAnimated NOTIFY transitionChanged)
    Q_PROPERTY(bool showsControls READ showsControls NOTIFY showsControlsChanged)
    Q_PROPERTY(bool isPlayPauseVisible MEMBER m_isPlayPauseVisible NOTIFY isPlayPauseVisibleChanged)
    Q_PROPERTY(bool isPlayPauseSelected READ isPlayPauseSelected NOTIFY isPlayPauseSelectedChanged)
    Q_PROPERTY(QString backCaption READ backCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString holdOnCaption READ holdOnCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString continueCaption READ continueCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString endStepCaption READ endStepCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString forwardCaption READ forwardCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeTextChanged)
    Q_PROPERTY(int floorHeight MEMBER FLOOR_HEIGHT CONSTANT)

public:
    enum class State {
        /// A step plays: the wheel is faded and offers nothing.
        Playback,
        /// The playback buttons are on the wheel.
        PlaybackResponses,
        /// The step has been played to its end, and its responses come in.
        EndOfStepResponses,
        /// A change of step is under way.
        Normal,
    };
    Q_ENUM(State)

    static constexpr Milliseconds PLAYBACK_RESPONSES_HIDE_IDLE_TIMEOUT{2000};
    static constexpr Milliseconds PAUSE_SHOW_DELAY{1200};
    /// How soon the playback buttons begin to go once a finger has sent them away.
    static constexpr Milliseconds PRESS_HIDE_DELAY{10};
    static constexpr int BOTTOM_BAR_HEIGHT = 44;
    /// The room below the stage, in which the responses stand.
    static constexpr int FLOOR_HEIGHT = 192;

    Media(EventBus& bus, const ResponseContext& context, const Device& device, QRandomGenerator& random,
          FilesAndURLs& filesAndURLs);

    HostListModel* goResponses() { return &m_responses.go(); }
    HostListModel* moreResponses() { return &m_responses.more(); }
    const HostList<GoMoreResponseButton>& goResponseButtons() const { return m_responses.go(); }
    const HostList<GoMoreResponseButton>& moreResponseButtons() const { return m_responses.more(); }
    FilesAndURLs* filesAndURLs() const { return &m_filesAndURLs; }

    State state() const { return m_state; }
    /// Whether the skin plays the transition into the state, or shows the state at once.
    bool isStateChangeAnimated() const { return m_isStateChangeAnimated; }
    /// The playback buttons are shown. They are in the state that offers them, or linger for a while after
    /// leaving it for the plain playback.
    bool showsControls() const { return m_showsControls; }
    bool isPlayPauseSelected() const { return m_isPlayPauseSelected; }
    QString backCaption() const;
    QString holdOnCaption() const;
    QString continueCaption() const;
    QString endStepCaption() const;
    QString forwardCaption() const;
    QString timeText() const;

    /// The playback buttons. Each click that counts clears the button's touch press.
    Q_INVOKABLE void clickBack(tamo::WheelButton* button);
    /// The toggle has flipped itself: a click that does not count flips it back.
    Q_INVOKABLE void clickPlayPause(tamo::WheelToggleButton* button);
    Q_INVOKABLE void clickEndStep(tamo::WheelButton* button);
    Q_INVOKABLE void clickForward(tamo::WheelButton* button);
    /// A finger on the wheel shows or hides the playback buttons.
    Q_INVOKABLE void pressWheel();
    /// The mouse shows the playback buttons while it is over the wheel.
    Q_INVOKABLE void movePointer(bool isOverWheel);

signals:
    /// Announced before the state that it leads into.
    void transitionChanged();
    void stateChanged();
    void showsControlsChanged();
    void isPlayPauseVisibleChanged();
    void isPlayPauseSelectedChanged();
    void captionsChanged();
    void timeTextChanged();

private:
    void onViewedChanged();
    void onPlayStateChanged();
    void onSlideOutComplete();

    void setState(State state, bool isAnimated = true);
    /// The playback buttons asked for by the user: buttons that are still on come back without a fade.
    void showPlaybackButtons();
    void showControls(bool shows, Milliseconds linger);
    void setShowsControls(bool shows);
    void startAutoHide();
    void setPlayPauseSelected(bool isSelected);
    bool isPlaying() const;
    bool acceptPlaybackButton(WheelButton& button);
    void showButtonsAfterSkip();

    EventBus& m_bus;
    ResponseContext m_context;
    const Device& m_device;
    FilesAndURLs& m_filesAndURLs;
    WheelResponses m_responses;

    State m_state = State::Playback;
    bool m_isStateChangeAnimated = true;
    /// The skin tells it: the buttons stay on while they fade, and during the delay before it.
    bool m_isPlayPauseVisible = false;
    Milliseconds m_fadeToPlaybackDelay = PLAYBACK_RESPONSES_HIDE_IDLE_TIMEOUT;
    bool m_showsControls = false;
    Subscription m_linger;
    bool m_isPlayPauseSelected = false;
    bool m_waitingToUpdatePause = false;
    Subscription m_pauseSwitch;
    Subscription m_autoHide;
    Subscriptions m_subscriptions;
};

} // namespace tamo
