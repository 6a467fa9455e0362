#pragma once

#include "core/EventBus.h"
#include "model/structure/StepVO.h"
#include "playback/MediaPane.h"
#include "playback/PanelItemRule.h"
#include "playback/PlaybackBasicPM.h"
#include "playback/SkipRules.h"
#include "playback/SubtitlesFactory.h"

#include <QStringList>

namespace tamo {

class Device;
class HostPage;
class TamoModel;

/// Where a step stands once a change of step has brought it onto the stage.
enum class Arrival { AtStart, AtEnd };

/// The playback model, which every view of the stage, the wheel and the trail reads and calls.
///
/// A change of step takes four calls. setDataByStep() asks for the step's media. onAllMediaLoaded() makes the
/// step current and hands it to the breadcrumb trail. When the crumbs have slid out, the stage calls
/// switchMediaForNewStepAfterTransition(), and when they have slid in, continuePlaybackAfterTransition().
class PlaybackPM final : public PlaybackBasicPM {
    Q_OBJECT
    Q_PROPERTY(tamo::StepVO* lastStep READ lastStep NOTIFY lastStepChanged)
    Q_PROPERTY(tamo::StepVO* breadCrumbStep READ breadCrumbStep NOTIFY breadCrumbStepChanged)
    Q_PROPERTY(bool isPreloading READ isPreloading NOTIFY isPreloadingChanged)
    Q_PROPERTY(QString preloadingText READ preloadingText NOTIFY preloadingTextChanged)
    Q_PROPERTY(bool isSystemStepContainerVisible READ isSystemStepContainerVisible NOTIFY
                   isSystemStepContainerVisibleChanged)
    Q_PROPERTY(bool viewed READ viewed NOTIFY viewedChanged)
    Q_PROPERTY(QStringList words READ words NOTIFY wordsChanged)
    Q_PROPERTY(int currentWordIndex READ currentWordIndex NOTIFY currentWordIndexChanged)

public:
    static constexpr Milliseconds AUTO_PLAY_DELAY{3000};

    PlaybackPM(TamoModel& model, EventBus& bus, Scheduler& scheduler,
               const PreviewObjectFactory& objectFactory, HostPage& hostPage, const Device& device);

    TamoModel& tamoModel() const { return m_model; }
    /// Without a maker the steps have no form and no tiles.
    void setPanelMaker(PanelMaker* maker) { m_mediaPane.setMaker(maker); }

    // The change of step

    /// Begins a change of step. A system step is taken at once, and no step empties the stage.
    void setDataByStep(StepVO* step, Arrival arrival = Arrival::AtStart);
    void onAllMediaLoaded(int stepId);
    void switchMediaForNewStepAfterTransition();
    void continuePlaybackAfterTransition();
    /// Runs the whole change of step again for the current step.
    void replayCurrentStep() { setDataByStep(m_lastStep); }

    /// The current step. Until the media are switched, the stage still holds the step before it.
    StepVO* lastStep() const { return m_lastStep; }
    void setLastStep(StepVO* step);
    StepVO* lastNonSystemStep() const { return m_lastNonSystemStep; }
    /// The step that the trail is to move to. The switch of the media clears it without notice.
    StepVO* breadCrumbStep() const { return m_breadCrumbStep; }
    bool isOnFirstStep() const;
    /// Every system step counts as a last step here.
    bool isOnLastStep() const;
    bool isOnFirstOrLastStep() const { return isOnFirstStep() || isOnLastStep(); }

    bool isPreloading() const { return m_isPreloading; }
    const QString& preloadingText() const { return m_preloadingText; }
    void setPreloadingText(const QString& text);
    bool isSystemStepContainerVisible() const { return m_isSystemStepContainerVisible; }
    void setSystemStepContainerVisible(bool isVisible);

    void resetStepStatus();
    void resetAllFormsProgress();
    /// Starts the user over: the statuses and suggestions of the steps, the forms, the name and the rating.
    void resetAllProgress();

    // Within a step

    /// Only pauses while the media of another step are awaited.
    void play() override;
    /// Plays the step on the stage once more, without a change of step.
    void playFromStart();
    void toEnd();
    void skipBack();
    void skipForward();
    void skipToInstruction(const InstructionVO& instruction) override;
    /// Raises AUTO_NEXT after the autoplay delay, unless the user goes elsewhere before.
    void startAuto();

    /// The step is to be shown at its end, as opposed to being played there.
    bool goingToEndOfStep() const { return m_goingToEndOfStep; }
    /// Stays true from the first arrival at the full time until the media of the next step come in.
    bool hasReachedEndOfStep() const { return m_hasReachedEndOfStep; }
    /// The change of time being announced comes from a skip back or forward.
    bool skippingInMedia() const { return m_skippingInMedia; }
    /// The step has come to its end and has not been started since.
    bool viewed() const { return m_viewed; }

    /// Where no instruction covers the time, the one that was current last.
    const InstructionVO* currentInstruction() const { return m_currentInstruction; }
    const QStringList& words() const { return m_words; }
    /// The word being spoken, or -1. It may lie one past the last word.
    int currentWordIndex() const { return m_currentWordIndex; }

    /// The video covers the current time and is not held by one of its pause effects.
    bool isVideoCurrentlyActive(int mediaId) const;
    bool doesVideoContinueToInstruction(int mediaId, const InstructionVO& instruction) const;
    bool instructionHasPauseVideo(const InstructionVO& instruction) const;
    /// A media item, a form or a zone on the media pane covers the current time.
    bool isContentCurrentlyActive() const;
    /// The step has a choose action whose tiles open by themselves at its end.
    bool currentStepHasAutoLaunchMediaGroup() const;

signals:
    void lastStepChanged();
    /// The current step wants its responses: it is new, it is being shown again, or the step that the user
    /// asked for turned out to be empty and this one stays. It comes before the trail begins to move.
    void stepShown();
    void breadCrumbStepChanged();
    void isPreloadingChanged();
    void preloadingTextChanged();
    void isSystemStepContainerVisibleChanged();
    void viewedChanged();
    void wordsChanged();
    void currentWordIndexChanged();
    void alertRequested(const QString& title, const QString& message);
    /// After resetAllProgress(): whatever was sent has been forgotten.
    void progressReset();

private:
    void beginChange(const StepVO* step, Arrival arrival);
    void takeLoadedStep(StepVO& step);
    void takeStep(StepVO* step);
    void putOnStage(const StepVO* step);
    void forgetGuide();

    void changeCurrentTime() override;
    void playingComplete() override;
    bool isPlayingMedia() const override { return m_lastStep && showsMedia(); }
    void rewind();
    void stayInStep();
    void skipTo(SkipRules::Time target);

    void setCurrentInstruction(const InstructionVO* instruction);
    void setWordsFrom(const InstructionVO& instruction);
    void setCurrentWordIndex(int index);
    void setViewed(bool isViewed);
    void setPreloading(bool isPreloading);

    TamoModel& m_model;
    EventBus& m_bus;
    HostPage& m_hostPage;
    const int m_minGapForSkip;
    MediaPane m_mediaPane;
    PanelItemRule m_panelItemRule;
    SubtitlesFactory m_subtitles;

    StepVO* m_lastStep = nullptr;
    StepVO* m_lastNonSystemStep = nullptr;
    StepVO* m_breadCrumbStep = nullptr;
    bool m_isPreloading = false;
    QString m_preloadingText;
    bool m_isSystemStepContainerVisible = false;

    bool m_goingToEndOfStep = false;
    bool m_hasReachedEndOfStep = false;
    bool m_skippingInMedia = false;
    bool m_viewed = true;
    const InstructionVO* m_currentInstruction = nullptr;
    QStringList m_words;
    int m_currentWordIndex = SubtitlesFactory::NO_WORD;

    Timer m_autoPlayTimer;
    Subscriptions m_subscriptions;
};

} // namespace tamo
