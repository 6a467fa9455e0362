#include "views/wheel/Media.h"

#include "core/Assign.h"
#include "core/DateText.h"
#include "model/TamoModel.h"
#include "model/structure/SystemStepVO.h"
#include "model/structure/Zones.h"
#include "platform/device/ClickGate.h"
#include "platform/device/Device.h"
#include "playback/BreadCrumbEvent.h"
#include "playback/FormViewEvent.h"
#include "playback/PlaybackPM.h"
#include "playback/PreviewEvent.h"

#include <QRandomGenerator>

namespace tamo {

namespace {

constexpr TextPair BACK{u"Go back a bit.", u"חזור קצת אחורה."};
constexpr TextPair HOLD_ON{u"Hold on.", u"רגע."};
constexpr TextPair GO_ON{u"Go on.", u"המשך."};
constexpr TextPair END_STEP{u"I got it, thanks.", u"הבנתי, תודה."};
constexpr TextPair FORWARD{u"Skip ahead a bit.", u"דלג קצת קדימה."};

QString clockText(int milliseconds)
{
    return toClockText(Milliseconds{std::max(0, milliseconds)});
}

/// A chapter, section or task leads to its first child where that is a step, and otherwise nowhere.
CommonStructureElement* targetOf(CommonStructureElement* element)
{
    using enum StructureElementType;
    const StructureElementType type = element->type();
    if (type != CHAPTER && type != SECTION && type != TASK)
        return element;
    const auto& children = element->children();
    return !children.empty() && dynamic_cast<StepVO*>(children.front()) ? children.front() : nullptr;
}

} // namespace

Media::Media(EventBus& bus, const ResponseContext& context, const Device& device, QRandomGenerator& random,
             FilesAndURLs& filesAndURLs)
    : m_bus(bus)
    , m_context(context)
    , m_device(device)
    , m_random(random)
    , m_filesAndURLs(filesAndURLs)
    , m_builder(context.playback.tamoModel(), random)
    , m_formGate(context.playback.tamoModel())
    , m_goResponses(context.scheduler)
    , m_moreResponses(context.scheduler)
{
    PlaybackPM& playback = m_context.playback;
    connect(&playback, &PlaybackPM::stepShown, this, &Media::onStepShown);
    connect(&playback, &PlaybackPM::lastStepChanged, this, [this] {
        if (!m_context.playback.lastStep())
            emptyWheel();
    });
    connect(&playback, &PlaybackPM::viewedChanged, this, &Media::onViewedChanged);
    connect(&playback, &PlaybackPM::playStateChanged, this, &Media::onPlayStateChanged);
    connect(&playback, &PlaybackPM::currentTimeChanged, this, &Media::timeTextChanged);
    connect(&playback, &PlaybackPM::fullTimeChanged, this, &Media::timeTextChanged);
    connect(&playback.tamoModel(), &TamoModel::hebrewModeChanged, this, &Media::captionsChanged);

    m_subscriptions +=
        bus.subscribe(BreadCrumbEvent::SLIDE_OUT_STARTING, [this] { setState(State::Normal); });
    m_subscriptions += bus.subscribe(BreadCrumbEvent::SLIDE_OUT_COMPLETE, this, &Media::onSlideOutComplete);
    m_subscriptions += bus.subscribe(FormViewEvent::SEND_FORM, [this](const FormViewEvent::FormState& form) {
        onFormChanged(m_formGate.enabledAfterSend(form.id));
    });
    m_subscriptions +=
        bus.subscribe(FormViewEvent::FILLED_FORM, [this](const FormViewEvent::FormState& form) {
            onFormChanged(m_formGate.enabledAfterFill(form.id, form.value));
        });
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

// The responses

/// Every showing of a step, a replay included, gets responses of its own: the old ones may have been used.
void Media::onStepShown()
{
    emptyWheel();
    m_building = m_context.scheduler.defer([this] { buildResponses(); });
}

void Media::buildResponses()
{
    StepVO* step = m_context.playback.lastStep();
    if (!step || dynamic_cast<const SystemStepVO*>(step))
        return;
    m_context.playback.setSystemStepContainerVisible(false);

    StepResponses responses = m_builder.build(*step);
    for (auto* side : {&responses.go, &responses.more}) {
        for (std::size_t slot = 0; slot < side->size(); ++slot)
            addResponse(std::move((*side)[slot]), static_cast<int>(slot));
    }
    // A step that stays where it was has no change of state to bring them in.
    if (m_state == State::EndOfStepResponses)
        fadeInResponses();
}

void Media::addResponse(ResponseSpec spec, int slot)
{
    auto& list = spec.side == ResponseSide::Go ? m_goResponses : m_moreResponses;
    auto& response = list.append(std::make_unique<GoMoreResponseButton>(std::move(spec), slot, m_context));
    connect(&response, &GoMoreResponseButton::answered, this,
            [this, &response](CommonStructureElement* element) { answer(response.spec(), element); });
}

void Media::emptyWheel()
{
    m_building = {};
    m_fadeStep = {};
    m_responsesToFadeIn.clear();
    m_goResponses.clear();
    m_moreResponses.clear();
}

void Media::onFormChanged(std::optional<bool> enablesGoResponses)
{
    if (!enablesGoResponses)
        return;
    for (auto& response : m_goResponses)
        response->setEnabled(*enablesGoResponses);
}

/// The wheel is emptied before the request goes out: what answers it may show the next step at once.
void Media::answer(const ResponseSpec& response, CommonStructureElement* element)
{
    // A response whose target is missing from the guide would leave the user with nothing to go on with.
    CommonStructureElement* target = element ? targetOf(element) : nullptr;
    if (response.buttonType == ResponseButtonType::Random && response.side == ResponseSide::More)
        target = pickMember(response);
    if (!target)
        return;

    const ResponseSpec answered = response;
    if (answered.role == ResponseRole::Restart)
        restart();
    emptyWheel();

    ResponsePMEvent::Response request{
        .element = target, .typeButton = element == answered.element ? answered.kind : ButtonEventType::NONE};
    if (answered.side == ResponseSide::More)
        m_bus.raise(ResponsePMEvent::MORE_ITEM_CLICK, request);
    else if (dynamic_cast<ChooseZoneVO*>(target)) {
        request.choices = answered.members;
        m_bus.raise(ResponsePMEvent::GOON_RANDOM_CLICK, request);
    } else
        m_bus.raise(ResponsePMEvent::GOON_ITEM_CLICK, request);
}

/// A random topic opens one of the members that its response stands for.
CommonStructureElement* Media::pickMember(const ResponseSpec& response) const
{
    if (response.members.empty())
        return nullptr;
    return response.members[m_random.bounded(static_cast<quint32>(response.members.size()))];
}

/// Everything that the user has done in the guide is forgotten. The step being left is marked completed by
/// the request that follows, and only then loses its mark.
void Media::restart()
{
    PlaybackPM& playback = m_context.playback;
    if (playback.playState() == PlaybackStates::PLAY)
        playback.pause();
    playback.resetStepStatus();
    playback.resetAllFormsProgress();
    playback.tamoModel().resetTamoAndGlobalInfo();
    const StepVO* left = playback.lastStep();
    const int leftId = left ? left->id() : StepVO::NONE;
    m_restartReset = m_context.scheduler.after(RESTART_STATUS_RESET_DELAY, [this, leftId] {
        if (auto* step = m_context.playback.tamoModel().getElementById<StepVO>(leftId))
            step->setProgressStatus(ProgressStatusType::NOT_SEEN);
    });
}

// The states

void Media::onViewedChanged()
{
    const PlaybackPM& playback = m_context.playback;
    if (playback.viewed() || playback.playState() == PlaybackStates::END) {
        setState(State::EndOfStepResponses);
        return;
    }
    setState(State::Playback);
    hideResponses();
}

void Media::onPlayStateChanged()
{
    const PlaybackPM& playback = m_context.playback;
    const bool isPausedInStep = playback.playState() == PlaybackStates::PAUSE && playback.currentTime() > 0;
    m_waitingToUpdatePause = isPausedInStep;
    if (isPausedInStep) {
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
    const StepVO* step = playback.lastStep();
    if (playback.goingToEndOfStep())
        setState(State::EndOfStepResponses);
    else if (step && !playback.tamoModel().isFirstStep(*step))
        setState(State::PlaybackResponses);
    else
        setState(State::Playback);
}

void Media::setState(State state)
{
    const State old = std::exchange(m_state, state);
    if (old != state)
        emit stateChanged();

    if (state == State::Playback || state == State::PlaybackResponses) {
        if (!m_device.hasTouch() && isPlaying())
            startAutoHide();
        return;
    }
    m_autoHide = {};
    if (state == State::EndOfStepResponses && old != state)
        fadeInResponses();
}

/// The go responses come in from the lowest slot up, then the more responses from the top down.
void Media::fadeInResponses()
{
    m_responsesToFadeIn.clear();
    for (int index = m_goResponses.size() - 1; index >= 0; --index)
        m_responsesToFadeIn.push_back(&m_goResponses.at(index));
    for (auto& response : m_moreResponses) {
        m_responsesToFadeIn.push_back(response.get());
        response->followTilesAtEndOfStep();
    }
    std::ranges::reverse(m_responsesToFadeIn);
    showNextResponse();
}

void Media::showNextResponse()
{
    if (m_responsesToFadeIn.empty())
        return;
    m_responsesToFadeIn.back()->setShown(true);
    m_responsesToFadeIn.pop_back();
    m_fadeStep =
        m_context.scheduler.after(Milliseconds(GoMoreResponseButton::END_OF_STEP_RESPONSES_SHOW_DURATION),
                                  [this] { showNextResponse(); });
}

void Media::hideResponses()
{
    m_fadeStep = {};
    m_responsesToFadeIn.clear();
    for (auto* side : {&m_goResponses, &m_moreResponses}) {
        for (auto& response : *side)
            response->setShown(false);
    }
}

void Media::startAutoHide()
{
    m_autoHide = m_context.scheduler.after(PLAYBACK_RESPONSES_HIDE_IDLE_TIMEOUT, [this] {
        m_autoHide = {};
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
    setState(m_isPlayPauseSelected ? State::PlaybackResponses : State::Playback);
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
        setState(State::PlaybackResponses);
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
    if (!m_device.hasTouch() || m_context.playback.playState() == PlaybackStates::END
        || !m_context.clickGate.IsValidClick())
        return;
    if (m_state != State::PlaybackResponses)
        setState(State::PlaybackResponses);
    else if (m_context.playback.playState() != PlaybackStates::PAUSE)
        setState(State::Playback);
}

void Media::movePointer(bool isOverWheel)
{
    if (m_device.hasTouch() || (m_state != State::Playback && m_state != State::PlaybackResponses))
        return;
    if (isOverWheel) {
        setState(State::PlaybackResponses);
        if (isPlaying())
            startAutoHide();
    } else if (isPlaying()) {
        setState(State::Playback);
    }
}

} // namespace tamo
