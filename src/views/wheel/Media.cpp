/*
 * Drives the wheel's view state from playback, bus events, clicks and the pointer. These inputs go
 * through setState, which ignores a state already held, announces the transition and then the
 * state, and passes the buttons' visibility to showControls. Three delays run beside it through
 * the scheduler: one before a pause brings the buttons in, one that sends idle buttons away, and
 * one that lets them linger after the state has left them. Each is held in a member that the next
 * wait or an empty value replaces.
 */
#include "views/wheel/Media.h"

#include "core/Assign.h"
#include "core/DateText.h"
#include "model/TamoModel.h"
#include "platform/device/ClickGate.h"
#include "platform/device/Device.h"
#include "playback/BreadCrumbEvent.h"
#include "playback/PlaybackPM.h"
#include "playback/PreviewEvent.h"

namespace tamo {

namespace {

constexpr TextPair BACK{u"Go back a bit.", u"חזור קצת אחורה."};
constexpr TextPair HOLD_ON{u"Hold on.", u"רגע."};
constexpr TextPair GO_ON{u"Go on.", u"המשך."};
constexpr TextPair END_STEP{u"I got it, thanks.", u"הבנתי, תודה."};
constexpr TextPair FORWARD{u"Skip ahead a bit.", u"דלג קצת קדימה."};

QString clockText(int milliseconds)
{
    // A negative time counts as zero, so -500 is shown the same as 0.
    return toClockText(Milliseconds{std::max(0, milliseconds)});
}

} // namespace

Media::Media(EventBus& bus, const ResponseContext& context, const Device& device, QRandomGenerator& random,
             FilesAndURLs& filesAndURLs)
    : m_bus(bus)
    , m_context(context)
    , m_device(device)
    , m_filesAndURLs(filesAndURLs)
    , m_responses(context, random)
{
    PlaybackPM& playback = m_context.playback;
    // A step that stays where it was has no change of state to bring them in.
    connect(&m_responses, &WheelResponses::built, this, [this] {
        if (m_state == State::EndOfStepResponses)
            m_responses.fadeIn();
    });
    // onViewedChanged also reads the play state, but a change of play state alone runs only
    // onPlayStateChanged, which never enters the end-of-step state.
    connect(&playback, &PlaybackPM::viewedChanged, this, &Media::onViewedChanged);
    connect(&playback, &PlaybackPM::playStateChanged, this, &Media::onPlayStateChanged);
    connect(&playback, &PlaybackPM::currentTimeChanged, this, &Media::timeTextChanged);
    connect(&playback, &PlaybackPM::fullTimeChanged, this, &Media::timeTextChanged);
    connect(&playback.tamoModel(), &TamoModel::hebrewModeChanged, this, &Media::captionsChanged);

    m_subscriptions +=
        bus.subscribe(BreadCrumbEvent::SLIDE_OUT_STARTING, [this] { setState(State::Normal); });
    m_subscriptions += bus.subscribe(BreadCrumbEvent::SLIDE_OUT_COMPLETE, this, &Media::onSlideOutComplete);
    // The wheel follows the model from the start: before any step has played, that is the end of one.
    onViewedChanged();
}

QString Media::backCaption() const
{
    return BACK.in(m_context.playback.tamoModel().language());
}

QString Media::holdOnCaption() const
{
    return HOLD_ON.in(m_context.playback.tamoModel().language());
}

QString Media::continueCaption() const
{
    return GO_ON.in(m_context.playback.tamoModel().language());
}

QString Media::endStepCaption() const
{
    return END_STEP.in(m_context.playback.tamoModel().language());
}

QString Media::forwardCaption() const
{
    return FORWARD.in(m_context.playback.tamoModel().language());
}

QString Media::timeText() const
{
    const PlaybackPM& playback = m_context.playback;
    return QStringLiteral("%1 / %2").arg(clockText(playback.currentTime()), clockText(playback.fullTime()));
}

// The states

void Media::onViewedChanged()
{
    const PlaybackPM& playback = m_context.playback;
    // Either sign of an end is enough: a step viewed before counts even if it is not at END now.
    if (playback.viewed() || playback.playState() == PlaybackStates::END) {
        setState(State::EndOfStepResponses);
        return;
    }
    setState(State::Playback);
    m_responses.hide();
}

void Media::onPlayStateChanged()
{
    const PlaybackPM& playback = m_context.playback;
    // A pause at time 0 does not count as one made by the user within the step. It takes the lower
    // path, which clears the toggle and leaves the state alone.
    const bool isPausedInStep = playback.playState() == PlaybackStates::PAUSE && playback.currentTime() > 0;
    m_waitingToUpdatePause = isPausedInStep;
    if (isPausedInStep) {
        // The buttons come in only if the pause lasts 1200 ms. When play resumes after 800 ms, the
        // flag is false again and the buttons never appear. The flag is checked inside the
        // callback because clickPlayPause clears it without touching this wait.
        m_pauseSwitch = m_context.scheduler.after(PAUSE_SHOW_DELAY, [this] {
            if (!std::exchange(m_waitingToUpdatePause, false))
                return;
            setPlayPauseSelected(true);
            setState(State::PlaybackResponses);
        });
        return;
    }
    m_pauseSwitch = {};
    setPlayPauseSelected(false);
    if (playback.playState() == PlaybackStates::PLAY)
        setState(State::Playback);
}

void Media::onSlideOutComplete()
{
    const PlaybackPM& playback = m_context.playback;
    // There may be no last step yet; the null check below then leads to plain playback, as the
    // first step does.
    const StepVO* step = playback.lastStep();
    if (playback.goingToEndOfStep())
        setState(State::EndOfStepResponses);
    else if (step && !playback.tamoModel().isFirstStep(*step))
        setState(State::PlaybackResponses);
    else
        setState(State::Playback);
}

/// Only a change of state does anything: what a state brings comes once, when it is entered.
void Media::setState(State state, bool isAnimated)
{
    // The new state is stored before the comparison, so anything called from here on already sees
    // it.
    if (std::exchange(m_state, state) == state)
        return;
    // The idle wait belongs to the two playback states. For a mouse during play it starts afresh
    // here, which also sets the linger delay to 2000 ms before showControls reads it below. With
    // touch this is skipped, so the 10 ms set by pressWheel survives.
    if (state != State::Playback && state != State::PlaybackResponses)
        m_autoHide = {};
    else if (!m_device.hasTouch() && isPlaying())
        startAutoHide();
    m_isStateChangeAnimated = isAnimated;
    // The skin's fades must know how to run before the state's values change.
    emit transitionChanged();
    emit stateChanged();
    // Buttons linger only on the way to plain playback and only while the skin reports them
    // visible. In the other cases the delay is zero and they go at once.
    showControls(state == State::PlaybackResponses, state == State::Playback && m_isPlayPauseVisible
                                                        ? m_fadeToPlaybackDelay
                                                        : Milliseconds::zero());

    if (state == State::EndOfStepResponses)
        m_responses.fadeIn();
}

/// Playback buttons that go linger first. Their wait is timed here, so that the skin only fades them.
void Media::showControls(bool shows, Milliseconds linger)
{
    // An older wait must go first, or it would hide buttons that have just been asked for again.
    m_linger = {};
    if (shows || linger == Milliseconds::zero()) {
        setShowsControls(shows);
        return;
    }
    m_linger = m_context.scheduler.after(linger, [this] {
        m_linger = {};
        setShowsControls(false);
    });
}

void Media::setShowsControls(bool shows)
{
    if (assign(m_showsControls, shows))
        emit showsControlsChanged();
}

void Media::showPlaybackButtons()
{
    // When the wheel already offers the buttons, setState returns early, and neither the animation
    // flag nor the idle wait changes.
    setState(State::PlaybackResponses, !m_isPlayPauseVisible);
}

/// The buttons that the idle time sends away linger as long again before they fade.
void Media::startAutoHide()
{
    // With no further input during play, the state changes after 2000 ms and visible buttons are
    // told to go after another 2000 ms, so 4000 ms in all.
    m_fadeToPlaybackDelay = PLAYBACK_RESPONSES_HIDE_IDLE_TIMEOUT;
    m_autoHide = m_context.scheduler.after(PLAYBACK_RESPONSES_HIDE_IDLE_TIMEOUT, [this] {
        m_autoHide = {};
        // Buttons of a paused step stay, however long the user is idle.
        if (m_context.playback.playState() != PlaybackStates::PAUSE)
            setState(State::Playback);
    });
}

void Media::setPlayPauseSelected(bool isSelected)
{
    if (assign(m_isPlayPauseSelected, isSelected))
        emit isPlayPauseSelectedChanged();
}

bool Media::isPlaying() const
{
    return m_context.playback.playState() == PlaybackStates::PLAY;
}

// The playback buttons and the pointer

bool Media::acceptPlaybackButton(WheelButton& button)
{
    // Without a last step the click gate is not asked at all. A refused click leaves the button as
    // it is, and the caller decides what to undo.
    if (!m_context.playback.lastStep() || !m_context.clickGate.IsValidClick())
        return false;
    button.clickAccepted();
    return true;
}

void Media::clickPlayPause(WheelToggleButton* button)
{
    if (!acceptPlaybackButton(*button)) {
        button->setSelected(m_isPlayPauseSelected);
        return;
    }
    setPlayPauseSelected(button->isSelected());
    if (m_isPlayPauseSelected)
        showPlaybackButtons();
    else
        setState(State::Playback);
    // If a listener pauses playback within this call, onPlayStateChanged runs here and sets the
    // waiting flag. That is why the flag is cleared after the event and not before it.
    m_bus.raise(PreviewEvent::CLICK_STOP_PLAY);
    // The pause that this caused has shown the buttons already.
    m_waitingToUpdatePause = false;
}

void Media::clickBack(WheelButton* button)
{
    if (!acceptPlaybackButton(*button))
        return;
    m_context.playback.skipBack();
    showButtonsAfterSkip();
}

void Media::clickForward(WheelButton* button)
{
    if (!acceptPlaybackButton(*button))
        return;
    m_context.playback.skipForward();
    showButtonsAfterSkip();
}

void Media::showButtonsAfterSkip()
{
    if (isPlaying()) {
        showPlaybackButtons();
        // The wait is restarted by hand because setState does so neither for a state already held
        // nor on a touch device. Several skips in a row thus keep the buttons on.
        startAutoHide();
    }
}

void Media::clickEndStep(WheelButton* button)
{
    if (acceptPlaybackButton(*button))
        m_context.playback.toEnd();
}

void Media::pressWheel()
{
    // The click gate comes last, so it is asked only about presses that could have an effect.
    if (!m_device.hasTouch() || m_context.playback.playState() == PlaybackStates::END
        || !m_context.clickGate.IsValidClick())
        return;
    if (m_state != State::PlaybackResponses) {
        showPlaybackButtons();
    } else if (m_isPlayPauseVisible && m_context.playback.playState() != PlaybackStates::PAUSE) {
        // This must be set before setState, which hands the delay on to showControls.
        m_fadeToPlaybackDelay = PRESS_HIDE_DELAY;
        setState(State::Playback);
    }
}

void Media::movePointer(bool isOverWheel)
{
    if (m_device.hasTouch() || (m_state != State::Playback && m_state != State::PlaybackResponses))
        return;
    if (isOverWheel) {
        showPlaybackButtons();
        // Moves after the first find the state already set, so only this call pushes the idle time
        // back.
        if (isPlaying())
            startAutoHide();
    } else if (isPlaying()) {
        // Leaving the wheel does not hide the buttons at once: setState restores the 2000 ms delay
        // and they linger for that long. While paused they stay.
        setState(State::Playback);
    }
}

} // namespace tamo
