#include "playback/PlaybackController.h"

#include "backend/IBackendConnectionDelegate.h"
#include "core/Language.h"
#include "model/TamoModel.h"
#include "platform/downloads/Loader.h"
#include "playback/PlaybackPM.h"
#include "playback/PreviewEvent.h"

namespace tamo {

namespace {
constexpr TextPair PROGRESS_TAG{u"{PROGRESS}", u"{אחוזים}"};
constexpr TextPair PRELOADING_TEXT_TEMPLATE{u"I need an espresso, {PROGRESS}% finished.",
                                            u"אני שותה אספרסו. {אחוזים}% לסיום."};
} // namespace

PlaybackController::PlaybackController(EventBus& bus, const TamoModel& model, PlaybackPM& playback,
                                       IBackendConnectionDelegate& backend)
    : m_model(model)
    , m_playback(playback)
    , m_backend(backend)
{
    using namespace PreviewEvent;
    using namespace BackendContentLoaderEvent;
    m_subscriptions += bus.subscribe(PLAYING_COMPLETE, this, &PlaybackController::onPlayingComplete);
    m_subscriptions += bus.subscribe(AUTO_NEXT, this, &PlaybackController::onAutoNext);
    m_subscriptions += bus.subscribe(CLICK_STOP_PLAY, this, &PlaybackController::onStopPlaying);
    m_subscriptions += bus.subscribe(PROGRESS, this, &PlaybackController::onContentLoaderProgress);
    m_subscriptions += bus.subscribe(COMPLETE, this, &PlaybackController::onContentLoaderComplete);
}

void PlaybackController::onPlayingComplete()
{
    const StepVO* step = m_playback.lastStep();
    if (m_model.documentSettings().autoPlay && step && step->nextStepId() > 0 && !step->hasChooseOperator())
        m_playback.startAuto();
}

void PlaybackController::onAutoNext()
{
    StepVO* step = m_playback.lastStep();
    if (!step)
        return;
    if (step->progressStatus() != ProgressStatusType::COMPLETED) {
        m_backend.setProgressStatus(step->id(), ProgressStatusType::COMPLETED);
        step->setProgressStatus(ProgressStatusType::COMPLETED);
    }
    m_playback.setDataByStep(m_model.getElementById<StepVO>(step->nextStepId()));
}

void PlaybackController::onStopPlaying()
{
    switch (m_playback.playState()) {
    case PlaybackStates::END:
        m_playback.playFromStart();
        break;
    case PlaybackStates::PLAY:
        m_playback.pause();
        break;
    case PlaybackStates::PAUSE:
    case PlaybackStates::TRANSITIONING:
        m_playback.play();
        break;
    }
}

void PlaybackController::onContentLoaderProgress(const BackendContentLoaderEvent::Loading& loading)
{
    const Language language = m_model.language();
    const QString percent = QString::number(qRound(loading.loader->loadedFraction() * 100));
    m_playback.setPreloadingText(
        PRELOADING_TEXT_TEMPLATE.in(language).replace(PROGRESS_TAG.in(language), percent));
}

void PlaybackController::onContentLoaderComplete()
{
    m_playback.setPreloadingText({});
}

} // namespace tamo
