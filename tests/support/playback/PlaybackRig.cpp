/*
 * Puts the playback model on fakes and plays its neighbours over the bus. The trail's part answers
 * a new breadcrumb step with four slide notices, and the stage's part turns each notice into a
 * call on the playback model. Either part can be left out, in which case the test has to raise the
 * notices or make the calls itself.
 */
#include "support/playback/PlaybackRig.h"

#include "playback/BreadCrumbEvent.h"
#include "playback/PreviewPMEvent.h"

namespace tamo {

using namespace BreadCrumbEvent;

namespace {

// Runs while the arguments for playback are put together, so the touch flag is set before the
// model's constructor can ask for it.
const Device& equipped(FakeDevice& device, PlaybackRig::Input input)
{
    device.touch = input == PlaybackRig::Input::Touch;
    return device;
}

} // namespace

PlaybackRig::PlaybackRig(Input input, SoundOutput* loudspeaker)
    : objects(scheduler, loudspeaker)
    , playback(model, bus, scheduler, objects.factory, hostPage, equipped(device, input))
{
}

PlaybackRig::~PlaybackRig()
{
    // Done in the body, while the playback model and the stage objects still exist; the members go
    // only afterwards.
    scheduler.destroyReleased();
}

void PlaybackRig::actAsLoader()
{
    m_roles += bus.subscribe(PreviewPMEvent::PRELOAD_STEP_MEDIA, [this](const PreviewPMEvent::Step& request) {
        playback.onAllMediaLoaded(request.step->id());
    });
}

void PlaybackRig::actAsTrail()
{
    // This connection lasts as long as the playback model, and a second call would add another,
    // raising every notice twice.
    QObject::connect(&playback, &PlaybackPM::breadCrumbStepChanged, [this] {
        if (!playback.breadCrumbStep())
            return;
        bus.raise(SLIDE_OUT_STARTING, {});
        bus.raise(SLIDE_OUT_COMPLETE);
        bus.raise(SLIDE_IN_STARTING, {});
        bus.raise(SLIDE_IN_COMPLETE);
    });
}

void PlaybackRig::actAsStage()
{
    m_roles += bus.subscribe(SLIDE_OUT_STARTING, [this] { playback.pause(); });
    m_roles += bus.subscribe(SLIDE_OUT_COMPLETE, [this] { playback.switchMediaForNewStepAfterTransition(); });
    // Jumping to the end belongs here, before SLIDE_IN_COMPLETE lets playback continue, or the
    // step would go on from the wrong place.
    m_roles += bus.subscribe(SLIDE_IN_STARTING, [this] {
        if (playback.goingToEndOfStep())
            playback.toEnd();
    });
    m_roles += bus.subscribe(SLIDE_IN_COMPLETE, [this] { playback.continuePlaybackAfterTransition(); });
}

void PlaybackRig::actAsAllNeighbours()
{
    actAsLoader();
    actAsTrail();
    actAsStage();
}

void PlaybackRig::show(int stepId, Arrival arrival)
{
    playback.setDataByStep(&get<StepVO>(stepId), arrival);
}

void PlaybackRig::playFor(Milliseconds duration)
{
    if (playback.playState() != PlaybackStates::PLAY) {
        playback.play();
        // The start delay passes on top of the duration, so that the step gets the full time asked
        // for.
        scheduler.advance(TimeHandling::START_DELAY);
    }
    scheduler.advance(duration);
}

} // namespace tamo
