/*
 * Turns clock ticks and step changes into three outputs: the kind of bubble, whether it is shown,
 * and its text. A tick enters at onChangeCurrentTime(), which picks one course: going to the end,
 * skipping, ending a skip, or plain playing. The kind follows the playback model's instruction,
 * but the text follows m_currentInstruction, which lags behind during the delay between two
 * instructions. The two transition states and the display flag hold the bubble back, and
 * updateShown() must run after any of them changes.
 */
#include "views/stage/SpeechBubble.h"

#include "core/Assign.h"
#include "model/StructureChangeEvent.h"
#include "model/structure/InstructionVO.h"
#include "model/structure/SystemStepVO.h"
#include "playback/PlaybackPM.h"
#include "playback/PreviewEvent.h"
#include "views/stage/StepChange.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace tamo {

namespace {

using Kind = SpeechBubble::Kind;

// Kind and expert flag are decided together, so that both come from the same instruction and the
// same state of the stage.
struct Look {
    Kind kind;
    bool showExpert;
};

/// Only the bubble that stands alone can do without content on the stage.
std::optional<Kind> kindWithoutExpert(const QString& note, bool hasContent)
{
    // Without content, a note of "hide expert left;" passes all four tests unmatched, because
    // "hide expert;" is not part of it. The result is then empty, and kindWithExpert() chooses
    // with the presenter shown.
    if (hasContent && note.contains(u"hide expert thinking;"))
        return Kind::Thought;
    if (hasContent && note.contains(u"hide expert left;"))
        return Kind::Left;
    if (note.contains(u"hide expert up;") || note.contains(u"hide expert;"))
        return Kind::ExpertHidden;
    if (hasContent && note.contains(u"hide expert empty;"))
        return Kind::SmallClosed;
    return std::nullopt;
}

Kind kindWithExpert(const InstructionVO& instruction, bool hasContent)
{
    // These notes must match as a whole, whereas kindWithoutExpert() looks for its marks anywhere
    // in the note. A label of a lone semicolon also closes the bubble.
    if (instruction.note() == u"empty;" || instruction.label() == u";")
        return hasContent ? Kind::SmallClosed : Kind::LargeClosed;
    if (hasContent)
        return instruction.note() == u"thinking;" ? Kind::Thought : Kind::Left;
    return Kind::Up;
}

// The system step is tested first, so it wins whatever the instruction says. An empty result means
// that there is no instruction, and updateCurrentState() then leaves the kind and the expert as
// they were.
std::optional<Look> lookFor(const PlaybackPM& playback)
{
    if (dynamic_cast<const SystemStepVO*>(playback.lastStep()))
        return Look{Kind::Disabled, true};
    const InstructionVO* instruction = playback.currentInstruction();
    if (!instruction)
        return std::nullopt;

    const bool hasContent = playback.isContentCurrentlyActive();
    if (const auto kind = kindWithoutExpert(instruction->note(), hasContent))
        return Look{*kind, false};
    return Look{kindWithExpert(*instruction, hasContent), true};
}

bool isOpen(Kind kind)
{
    return kind == Kind::Left || kind == Kind::Thought || kind == Kind::Up || kind == Kind::ExpertHidden;
}

} // namespace

SpeechBubble::SpeechBubble(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback,
                           const StepChange& stepChange)
    : m_playback(playback)
    , m_instructionTransition(scheduler, INSTRUCTION_TRANSITION_TIME,
                              [this] { instructionToInstructionTransitionComplete(); })
{
    connect(&stepChange, &StepChange::began, this, &SpeechBubble::startStepToStepTransition);
    connect(&stepChange, &StepChange::aboutToSwitchMedia, this, &SpeechBubble::onAboutToSwitchMedia);
    connect(&stepChange, &StepChange::completed, this, &SpeechBubble::stepToStepTransitionComplete);
    // A new font or width changes what fits, so the phrases are cut again before the text is
    // chosen from them.
    connect(&m_text, &SpeechBubbleText::measureChanged, this, [this] {
        calculateWordBreaks();
        updateUI();
    });
    m_subscriptions +=
        bus.subscribe(PreviewEvent::CHANGE_CURRENT_TIME, this, &SpeechBubble::onChangeCurrentTime);
    m_subscriptions += bus.subscribe(StructureChangeEvent::STRUCTURE_PARSED, this, &SpeechBubble::forgetGuide,
                                     EventBus::Priority::High);
}

bool SpeechBubble::hasSmallExpert() const
{
    return m_kind == Kind::Left || m_kind == Kind::Thought || m_kind == Kind::SmallClosed;
}

void SpeechBubble::startStepToStepTransition()
{
    m_inStepTransition = true;
    m_displaySpeechBubble = false;
    m_instructionTransition.stop();
    updateShown();
}

void SpeechBubble::onAboutToSwitchMedia()
{
    // Only a step that is entered at its end may show its bubble before the change completes; for
    // others the flag stays false until stepToStepTransitionComplete().
    m_displaySpeechBubble = m_playback.goingToEndOfStep();
    // A step whose first subtitle comes late must not open with the words of the step before.
    m_text.setCurrentText({});
}

void SpeechBubble::stepToStepTransitionComplete()
{
    m_inStepTransition = false;
    m_displaySpeechBubble = true;
    updateShown();
    updateUI();
}

/// The instructions of the guide before are about to go away.
void SpeechBubble::forgetGuide()
{
    m_instructionTransition.stop();
    m_currentInstruction = nullptr;
    if (assign(m_kind, Kind::Normal))
        emit kindChanged();
    updateShown();
}

// The end is tested before skipping, so a jump to the end is never treated as a skip. While
// paused, no later tick may come to end the skip, so it is finished at once.
void SpeechBubble::onChangeCurrentTime()
{
    if (m_playback.goingToEndOfStep()) {
        if (m_playback.hasReachedEndOfStep())
            transitionToEndOfStep();
    } else if (m_playback.skippingInMedia()) {
        startSkipTransition();
        if (m_playback.playState() == PlaybackStates::PAUSE)
            finishSkipTransition();
    } else if (m_inSkipTransition) {
        finishSkipTransition();
    } else {
        followPlaying();
    }
    setupEndOfStep();
}

void SpeechBubble::followPlaying()
{
    // At time 0 the first instruction is taken over at once, with no delay.
    if (isBehind() && m_playback.currentTime() > 0) {
        startInstructionToInstructionTransition();
        return;
    }
    prepareNewInstruction();
    updateCurrentState();
    updateUI();
}

/// Where a video runs on through the change, this comes again with each tick, and the first delay holds.
void SpeechBubble::startInstructionToInstructionTransition()
{
    m_instructionTransition.start();
    m_wasPlayingBeforeTransition = m_playback.playState() == PlaybackStates::PLAY;
    m_playback.transition();
    // This runs with the timer already started, so updateShown() hides the bubble. The kind
    // already changes to that of the new instruction, while the old text stays until the delay is
    // over.
    updateCurrentState();
}

void SpeechBubble::instructionToInstructionTransitionComplete()
{
    // A step that has been paused or sent to its end in the meantime stays so.
    if (m_wasPlayingBeforeTransition && m_playback.playState() == PlaybackStates::TRANSITIONING)
        m_playback.play();
    // If the step reached its end during the delay, updateUI() leaves the text alone and
    // setupEndOfStep() puts in the whole label.
    prepareNewInstruction();
    updateUI();
    setupEndOfStep();
    updateShown();
}

void SpeechBubble::startSkipTransition()
{
    // A skip that lands on the end of the step is no skip transition, so no later tick has to
    // finish it.
    m_inSkipTransition = !m_playback.hasReachedEndOfStep();
    if (m_inSkipTransition)
        prepareNewInstruction();
    else
        transitionToEndOfStep();
}

void SpeechBubble::finishSkipTransition()
{
    m_inSkipTransition = false;
    prepareNewInstruction();
    updateCurrentState();
    updateUI();
}

/// The bubble of a step that is entered at its end shows while the media fade in.
void SpeechBubble::transitionToEndOfStep()
{
    emit jumpedToEnd();
    prepareNewInstruction();
    // Cleared before updateCurrentState(), whose updateShown() would otherwise keep the bubble
    // hidden until the step change completes.
    m_inStepTransition = false;
    updateCurrentState();
}

void SpeechBubble::setupEndOfStep()
{
    if (!m_playback.hasReachedEndOfStep())
        return;
    // The label replaces the last phrase or subtitle, and it stays because
    // updateSpeechBubbleText() does nothing once the end is reached.
    if (m_currentInstruction)
        m_text.setCurrentText(m_currentInstruction->label().trimmed());
    emit atEndOfStep();
}

bool SpeechBubble::isBehind() const
{
    return m_currentInstruction != m_playback.currentInstruction();
}

void SpeechBubble::prepareNewInstruction()
{
    if (!assign(m_currentInstruction, m_playback.currentInstruction()))
        return;
    // The phrases come first, because the text is looked up in them by word index.
    calculateWordBreaks();
    updateSpeechBubbleText();
}

void SpeechBubble::calculateWordBreaks()
{
    if (m_currentInstruction) {
        // Phrases keeps the finished pieces and not the measuring function, so it has to be built
        // anew whenever the measures change.
        m_phrases = {SubtitlesFactory::getWordsFromInstruction(*m_currentInstruction),
                     std::bind_front(&SpeechBubbleText::fits, &m_text)};
    }
}

void SpeechBubble::updateCurrentState()
{
    if (const std::optional<Look> look = lookFor(m_playback)) {
        if (assign(m_kind, look->kind))
            emit kindChanged();
        if (assign(m_showExpert, look->showExpert))
            emit showExpertChanged();
    }
    updateShown();
}

void SpeechBubble::updateShown()
{
    const bool isHeldBack =
        !m_displaySpeechBubble || m_inStepTransition || m_instructionTransition.isRunning();
    if (assign(m_isShown, isOpen(m_kind) && !isHeldBack))
        emit shownChanged();
}

void SpeechBubble::updateUI()
{
    // prepareNewInstruction() goes round this guard, so a new instruction's text is already in
    // place when a hidden bubble appears.
    if (!m_inStepTransition && !m_instructionTransition.isRunning())
        updateSpeechBubbleText();
}

void SpeechBubble::updateSpeechBubbleText()
{
    if (!m_currentInstruction || m_playback.hasReachedEndOfStep())
        return;
    const std::vector<SubtitleVO>& subtitles = m_currentInstruction->subtitles();
    if (subtitles.empty()) {
        m_text.setCurrentText(m_phrases.at(m_playback.currentWordIndex()));
        return;
    }
    const auto due = std::ranges::find_if(subtitles, [this](const SubtitleVO& subtitle) {
        return subtitle.isActiveAt(m_playback.currentTime());
    });
    // Between two subtitles none is due, and the text of the last one stays in the bubble.
    if (due != subtitles.end())
        m_text.setCurrentText(due->text);
}

} // namespace tamo
