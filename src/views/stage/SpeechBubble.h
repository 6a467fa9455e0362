#pragma once

#include "core/EventBus.h"
#include "core/Timer.h"
#include "views/stage/Phrases.h"
#include "views/stage/SpeechBubbleText.h"

#include <QObject>
#include <QQmlEngine>

namespace tamo {

class InstructionVO;
class PlaybackPM;
class StepChange;

/// Follows the step clock with what the presenter says: a phrase or subtitle at a time, and the whole text at
/// the end of the step. The instruction's note and the content on the stage decide the kind of bubble, and
/// with it the arrangement of the whole stage.
class SpeechBubble : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stage makes it")
    Q_PROPERTY(Kind kind READ kind NOTIFY kindChanged)
    Q_PROPERTY(bool showsMedia READ showsMedia NOTIFY kindChanged)
    Q_PROPERTY(bool hasSmallExpert READ hasSmallExpert NOTIFY kindChanged)
    Q_PROPERTY(bool hasLargeExpert READ hasLargeExpert NOTIFY kindChanged)
    Q_PROPERTY(bool showExpert READ showExpert NOTIFY showExpertChanged)
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(tamo::SpeechBubbleText* text READ text CONSTANT)

public:
    enum class Kind {
        /// Before the first step.
        Normal,
        /// A system step has the stage.
        Disabled,
        Left,
        Thought,
        SmallClosed,
        Up,
        LargeClosed,
        ExpertHidden,
    };
    Q_ENUM(Kind)

    static constexpr Milliseconds INSTRUCTION_TRANSITION_TIME{250};

    SpeechBubble(EventBus& bus, Scheduler& scheduler, PlaybackPM& playback, const StepChange& stepChange);

    Kind kind() const { return m_kind; }
    bool showsMedia() const { return m_kind != Kind::Disabled && !hasLargeExpert(); }
    bool hasSmallExpert() const;
    bool hasLargeExpert() const { return m_kind == Kind::Up || m_kind == Kind::LargeClosed; }
    /// A note may ask for the presenter's place to stay empty.
    bool showExpert() const { return m_showExpert; }
    bool isShown() const { return m_isShown; }
    SpeechBubbleText* text() { return &m_text; }

    /// The instruction being told. During a hand-over it is still the one before that of the playback model.
    const InstructionVO* currentInstruction() const { return m_currentInstruction; }

signals:
    void kindChanged();
    void showExpertChanged();
    void shownChanged();
    /// The step has been sent to its end.
    void jumpedToEnd();
    /// Comes with each change of time or instruction once the end of the step has been reached.
    void atEndOfStep();

private:
    void startStepToStepTransition();
    void onAboutToSwitchMedia();
    void stepToStepTransitionComplete();
    void forgetGuide();

    void onChangeCurrentTime();
    void followPlaying();
    void startInstructionToInstructionTransition();
    void instructionToInstructionTransitionComplete();
    void startSkipTransition();
    void finishSkipTransition();
    void transitionToEndOfStep();
    void setupEndOfStep();

    bool isBehind() const;
    void prepareNewInstruction();
    void calculateWordBreaks();
    void updateCurrentState();
    void updateShown();
    void updateUI();
    void updateSpeechBubbleText();

    PlaybackPM& m_playback;
    SpeechBubbleText m_text;
    const InstructionVO* m_currentInstruction = nullptr;
    Phrases m_phrases;
    Kind m_kind = Kind::Normal;
    bool m_showExpert = true;
    bool m_isShown = false;

    bool m_displaySpeechBubble = true;
    bool m_inStepTransition = false;
    bool m_inSkipTransition = false;
    bool m_wasPlayingBeforeTransition = false;
    /// Runs while one instruction gives way to the next.
    Timer m_instructionTransition;
    Subscriptions m_subscriptions;
};

} // namespace tamo
