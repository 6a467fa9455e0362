#include "Ratio.h"
#include "playback/ResponsePMEvent.h"
#include "support/app/PlayerDriver.h"
#include "views/wheel/Media.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace tamo {
namespace {

using namespace guide;
using namespace std::chrono_literals;

constexpr Milliseconds WATCHED = 2s;

/// A start screen, then a step of ten seconds with a voice, a picture and its annotations.
Element stillGuide()
{
    return project(
        {step(1).next(2).with({instruction(10, 0, 1000)}),
         step(2).with(
             {instruction(20, 0, 10'000, "Look at the picture while I talk")
                  .voice("talk.mp3")
                  .with({image(21, 0, 10'000)
                             .with({
                                 annotation(22, "rectangle", 0, 10'000).set("width", 100).set("height", 50),
                                 annotation(23, "caption", 5'000, 5'000).set("width", 200).set("height", 50),
                             })})})});
}

/// The frames that the window draws while that much time passes. The window asks for its frames on real
/// time, so each moment of the player's time is also given as much real time.
int framesDrawnDuring(PlayerDriver& player, Milliseconds duration)
{
    constexpr Milliseconds FRAME = 20ms;
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&player.player().window(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    for (; duration > 0ms; duration -= FRAME) {
        player.screen().wait(FRAME);
        QElapsedTimer realTime;
        realTime.start();
        while (!realTime.hasExpired(FRAME.count()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(FRAME.count()));
    }
    QObject::disconnect(counting);
    return frames;
}

/// Counts the frames of two seconds of a change of step, and of each of the three states of the step.
void framesOfAStep(benchmark::State& state)
{
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    PlayerDriver player;
    player.start(stillGuide()).wait(1s);
    PlaybackPM& playback = player.beans().playback;

    for ([[maybe_unused]] auto iteration : state) {
        player.beans().bus.raise(ResponsePMEvent::GOON_ITEM_CLICK,
                                 {player.beans().model.getElementById<StepVO>(2)});
        state.counters["changing"] = framesDrawnDuring(player, WATCHED);
        if (playback.playState() != PlaybackStates::PLAY) {
            state.SkipWithError("The step did not start playing");
            return;
        }
        state.counters["playing"] = framesDrawnDuring(player, WATCHED);
        playback.pause();
        // A pause in the middle of a step brings the playback buttons onto the wheel after a while.
        player.screen().wait(Media::PAUSE_SHOW_DELAY + 1s);
        state.counters["paused"] = framesDrawnDuring(player, WATCHED);
        playback.play();
        player.playToEnd();
        state.counters["ended"] = framesDrawnDuring(player, WATCHED);
    }
}
BENCHMARK(framesOfAStep)->Iterations(1)->Unit(benchmark::kMillisecond);

const bool PAUSED_IS_STILL =
    promise({.claim = "Frames drawn while a step is paused, against those while steps change",
             .numerator = "framesOfAStep:paused",
             .denominator = "framesOfAStep:changing",
             .atMost = 0});
const bool ENDED_IS_STILL =
    promise({.claim = "Frames drawn while a step stands at its end, against those while steps change",
             .numerator = "framesOfAStep:ended",
             .denominator = "framesOfAStep:changing",
             .atMost = 0});

} // namespace
} // namespace tamo
