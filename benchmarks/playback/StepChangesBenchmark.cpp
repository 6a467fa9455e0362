#include "Ratio.h"
#include "playback/ResponsePMEvent.h"
#include "support/app/PlayerDriver.h"
#include "support/app/ServerRig.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace tamo {
namespace {

using namespace guide;

constexpr int CHANGES = 1000;
constexpr int EARLY_CHANGES = 100;

/// Two steps that lead to each other, each with a voice, a picture and an annotation.
Element twoSteps()
{
    const auto pictureStep = [](int id, int next) {
        return step(id).next(next).with({instruction(id + 1, 0, 1000, "Look at the picture")
                                             .voice(QStringLiteral("voice%1.mp3").arg(id))
                                             .with({image(id + 2, 0, 1000)
                                                        .with({annotation(id + 3, "rectangle", 0, 1000)
                                                                   .set("width", 100)
                                                                   .set("height", 50)})})});
    };
    return project(
        {step(1).next(10).with({instruction(2, 0, 1000)}), pictureStep(10, 20), pictureStep(20, 10)});
}

double residentBytes()
{
    QFile statistics("/proc/self/statm");
    if (!statistics.open(QIODevice::ReadOnly))
        return 0;
    return statistics.readAll().split(' ').value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// Goes on from one step to the other, each time once the last change is over, in the whole player. The
/// service takes the log of visits, which the player would rightly keep without one, and the fake network
/// forgets what is over, so that what grows is the player's own.
void changeSteps(benchmark::State& state)
{
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    PlayerDriver player;
    ServerRig server(player);
    player.start(twoSteps()).wait(std::chrono::seconds(1));
    Beans& beans = player.beans();

    int changes = 0;
    double earlyBytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const int target = ++changes % 2 ? 10 : 20;
        beans.bus.raise(ResponsePMEvent::GOON_ITEM_CLICK, {beans.model.getElementById<StepVO>(target)});
        if (!player.screen().waitFor([&] {
                return player.stepId() == target && beans.playback.playState() == PlaybackStates::PLAY;
            }))
            return state.SkipWithError("The step did not change");
        server.exchange();
        player.http.forgetFinished();
        if (changes == EARLY_CHANGES) {
            // Memory that is free but still resident would hide what the changes keep.
            malloc_trim(0);
            earlyBytes = residentBytes();
        }
    }
    malloc_trim(0);
    state.counters["memoryGrowth"] = residentBytes() / earlyBytes;
}
BENCHMARK(changeSteps)->Iterations(CHANGES)->Unit(benchmark::kMillisecond);

const bool IS_FLAT = promise({.claim = "Memory after 1,000 changes of step against after 100",
                              .numerator = "changeSteps:memoryGrowth",
                              .atMost = 1.05});

} // namespace
} // namespace tamo
