#include "playback/PlaybackPM.h"

#include "core/Assign.h"
#include "core/Language.h"
#include "model/StructureChangeEvent.h"
#include "model/TamoModel.h"
#include "platform/device/Device.h"
#include "platform/device/HostPage.h"
#include "playback/BreadCrumbEvent.h"
#include "playback/LocationFragment.h"
#include "playback/PreviewEvent.h"
#include "playback/PreviewPMEvent.h"
#include "playback/ProgressResets.h"
#include "playback/SkipTimeline.h"
#include "playback/objects/PreviewObjectFactory.h"

#include <QScopedValueRollback>

namespace tamo {

namespace {
constexpr TextPair EMPTY_STEP_TITLE{u"Warning", u"אזהרה"};
constexpr TextPair EMPTY_STEP_MESSAGE{u"Step that you are going to reach, is empty",
                                      u"השלב שאליו ביקשת לעבור ריק"};
} // namespace

PlaybackPM::PlaybackPM(TamoModel& model, EventBus& bus, Scheduler& scheduler,
                       const PreviewObjectFactory& objectFactory, HostPage& hostPage, const Device& device)
    : PlaybackBasicPM(scheduler, objectFactory)
    , m_model(model)
    , m_bus(bus)
    , m_hostPage(hostPage)
    , m_minGapForSkip(device.hasTouch() ? SkipRules::MIN_GAP_FOR_SKIP_WITH_TOUCH
                                        : SkipRules::MIN_GAP_FOR_SKIP)
    , m_mediaPane(model, mediaGroup())
    , m_panelItemRule(model, bus)
    , m_autoPlayTimer(scheduler, AUTO_PLAY_DELAY, [&bus] { bus.raise(PreviewEvent::AUTO_NEXT); })
{
    m_subscriptions += bus.subscribe(StructureChangeEvent::STRUCTURE_PARSED, this, &PlaybackPM::forgetGuide,
                                     EventBus::Priority::High);
    // The stage's pause does not reach a start that is still waiting, and the old step would play on unseen.
    m_subscriptions += bus.subscribe(BreadCrumbEvent::SLIDE_OUT_STARTING, [this] { clock().cancelStart(); });
}

void PlaybackPM::setDataByStep(StepVO* step, Arrival arrival)
{
    beginChange(step, arrival);
    if (!step || dynamic_cast<SystemStepVO*>(step)) {
        putOnStage(nullptr);
        takeStep(step);
        return;
    }
    setPreloading(true);
    m_bus.raise(PreviewPMEvent::PRELOAD_STEP_MEDIA, {.step = step});
}

void PlaybackPM::onAllMediaLoaded(int stepId)
{
    auto* step = m_model.getElementById<StepVO>(stepId);
    if (!step) {
        setDataByStep(nullptr);
        return;
    }
    beginChange(step, m_goingToEndOfStep ? Arrival::AtEnd : Arrival::AtStart);
    takeLoadedStep(*step);
}

void PlaybackPM::beginChange(const StepVO* step, Arrival arrival)
{
    m_hostPage.setTitle(m_model.document().name);
    if (step)
        m_hostPage.setFragment(locationFragmentFor(m_model, *step, m_lastNonSystemStep));
    setPreloading(false);
    m_goingToEndOfStep = arrival == Arrival::AtEnd;
    m_autoPlayTimer.stop();
}

void PlaybackPM::takeLoadedStep(StepVO& step)
{
    const bool isEmpty = step.children().empty();
    if (isEmpty && m_lastStep)
        emit stepShown();
    else
        takeStep(&step);

    if (isEmpty)
        emit alertRequested(EMPTY_STEP_TITLE.in(m_model.language()),
                            EMPTY_STEP_MESSAGE.in(m_model.language()));
}

void PlaybackPM::takeStep(StepVO* step)
{
    setLastStep(step);
    if (step)
        emit stepShown();
    if (assign(m_breadCrumbStep, step))
        emit breadCrumbStepChanged();
}

void PlaybackPM::switchMediaForNewStepAfterTransition()
{
    // Clearing it makes the same step a change for the trail when it is shown again.
    m_breadCrumbStep = nullptr;
    m_hasReachedEndOfStep = false;
    putOnStage(m_lastStep);
    rewind();
    m_bus.raise(PreviewPMEvent::CHANGED_STEP);
}

void PlaybackPM::putOnStage(const StepVO* step)
{
    m_panelItemRule.setStep(step);
    setInstructions(step ? PreviewObjectFactory::createInstructions(*step) : Instructions());
    if (step && m_mediaPane.addPreviewZone(*step, fullTime()))
        setFullTime(clampedTime(qint64{fullTime()} + 1));
}

void PlaybackPM::continuePlaybackAfterTransition()
{
    if (m_goingToEndOfStep)
        toEnd();
    else
        play();
}

/// The steps of the guide before are about to go away.
void PlaybackPM::forgetGuide()
{
    setDataByStep(nullptr);
    m_lastNonSystemStep = nullptr;
    m_currentInstruction = nullptr;
}

bool PlaybackPM::isOnFirstStep() const
{
    return m_lastStep && m_model.isFirstStep(*m_lastStep);
}

bool PlaybackPM::isOnLastStep() const
{
    return m_lastStep && (dynamic_cast<SystemStepVO*>(m_lastStep) || TamoModel::isLastStep(*m_lastStep));
}

void PlaybackPM::resetStepStatus()
{
    ProgressResets::resetStepStatus(m_model);
}

void PlaybackPM::resetAllFormsProgress()
{
    ProgressResets::resetAllFormsProgress(m_model);
}

void PlaybackPM::resetAllProgress()
{
    resetStepStatus();
    resetAllFormsProgress();
    m_model.resetTamoAndGlobalInfo();
    emit progressReset();
}

void PlaybackPM::play()
{
    if (m_isPreloading) {
        pause();
        return;
    }
    PlaybackBasicPM::play();
    setViewed(false);
}

void PlaybackPM::playFromStart()
{
    stayInStep();
    rewind();
    play();
}

void PlaybackPM::rewind()
{
    m_autoPlayTimer.stop();
    m_subtitles.reset();
    m_panelItemRule.rewind();
    setCurrentWordIndex(SubtitlesFactory::NO_WORD);
    resetTime();
    if (!instructions().empty())
        setWordsFrom(*instructions().front());
    setViewed(false);
}

/// The user turns back from the end of the step.
void PlaybackPM::stayInStep()
{
    m_goingToEndOfStep = false;
    m_autoPlayTimer.stop();
}

void PlaybackPM::toEnd()
{
    halt();
    m_goingToEndOfStep = true;
    setCurrentTime(fullTime());
    m_hasReachedEndOfStep = true;
}

void PlaybackPM::skipBack()
{
    if (const auto timeline = skipTimelineOf(*this, m_currentInstruction)) {
        stayInStep();
        skipTo(SkipRules::backTarget(*timeline, m_minGapForSkip));
    }
}

void PlaybackPM::skipForward()
{
    if (const auto timeline = skipTimelineOf(*this, m_currentInstruction))
        skipTo(SkipRules::forwardTarget(*timeline));
}

void PlaybackPM::skipTo(SkipRules::Time target)
{
    const QScopedValueRollback skipping(m_skippingInMedia, true);
    if (target >= 0)
        setCurrentTime(target);
}

void PlaybackPM::skipToInstruction(const InstructionVO& instruction)
{
    stayInStep();
    PlaybackBasicPM::skipToInstruction(instruction);
}

void PlaybackPM::startAuto()
{
    // The old step may end while the one that the user chose is loading, and must not overrule that choice.
    if (!m_isPreloading)
        m_autoPlayTimer.start();
}

void PlaybackPM::changeCurrentTime()
{
    const int time = currentTime();
    if (time >= fullTime())
        m_hasReachedEndOfStep = true;

    m_mediaPane.setCurrentTime(time);
    if (m_hasReachedEndOfStep)
        m_mediaPane.announceEnd(time, fullTime());
    if (clock().isPlaying() && !m_skippingInMedia)
        m_panelItemRule.playTo(time);

    setCurrentInstruction(StepQueries::instructionAt(instructions(), time, playState()));
    if (time > 0)
        setCurrentWordIndex(m_subtitles.getWordIndex(instructions(), time));
    m_bus.raise(PreviewEvent::CHANGE_CURRENT_TIME, {.currentTime = time});
}

void PlaybackPM::playingComplete()
{
    m_hasReachedEndOfStep = true;
    setViewed(true);
    m_bus.raise(PreviewEvent::PLAYING_COMPLETE);
}

bool PlaybackPM::isVideoCurrentlyActive(int mediaId) const
{
    const MediaObjectVO* video = StepQueries::mediaAt(instructions(), mediaId, currentTime());
    return video && (m_hasReachedEndOfStep || !StepQueries::isInPauseEffect(*video, currentTime()));
}

bool PlaybackPM::doesVideoContinueToInstruction(int mediaId, const InstructionVO& instruction) const
{
    return StepQueries::mediaAt(instructions(), mediaId, instruction.startTime());
}

bool PlaybackPM::instructionHasPauseVideo(const InstructionVO& instruction) const
{
    return StepQueries::hasPauseVideo(instruction);
}

bool PlaybackPM::isContentCurrentlyActive() const
{
    return StepQueries::hasMediaAt(instructions(), currentTime())
           || (m_lastStep && StepQueries::hasPanelActionAt(*m_lastStep, currentTime()));
}

bool PlaybackPM::currentStepHasAutoLaunchMediaGroup() const
{
    return m_lastStep && StepQueries::hasChooseOnMediaPane(*m_lastStep);
}

void PlaybackPM::setLastStep(StepVO* step)
{
    if (!assign(m_lastStep, step))
        return;
    if (step && step->id() >= 0)
        m_lastNonSystemStep = step;
    emit lastStepChanged();
}

void PlaybackPM::setCurrentInstruction(const InstructionVO* instruction)
{
    if (!instruction || instruction == m_currentInstruction)
        return;
    m_bus.raise(PreviewEvent::CHANGING_INSTRUCTION,
                {.oldInstruction = m_currentInstruction, .newInstruction = instruction});
    m_currentInstruction = instruction;
    setWordsFrom(*instruction);
}

void PlaybackPM::setWordsFrom(const InstructionVO& instruction)
{
    if (assign(m_words, SubtitlesFactory::getWordsFromInstruction(instruction)))
        emit wordsChanged();
}

void PlaybackPM::setCurrentWordIndex(int index)
{
    if (assign(m_currentWordIndex, index))
        emit currentWordIndexChanged();
}

void PlaybackPM::setViewed(bool isViewed)
{
    if (assign(m_viewed, isViewed))
        emit viewedChanged();
}

void PlaybackPM::setPreloading(bool isPreloading)
{
    if (assign(m_isPreloading, isPreloading))
        emit isPreloadingChanged();
}

void PlaybackPM::setPreloadingText(const QString& text)
{
    if (assign(m_preloadingText, text))
        emit preloadingTextChanged();
}

void PlaybackPM::setSystemStepContainerVisible(bool isVisible)
{
    if (assign(m_isSystemStepContainerVisible, isVisible))
        emit isSystemStepContainerVisibleChanged();
}

} // namespace tamo
