#include "Ratio.h"
#include "playback/SystemStepEvent.h"
#include "support/app/PlayerDriver.h"
#include "support/model/LargeGuide.h"

#include <benchmark/benchmark.h>

namespace tamo {
namespace {

using namespace std::chrono_literals;

/// From the request to the first frame of the outline, in a player that has never shown it. Only the rows in
/// view are drawn, so the length of the guide should hardly count.
void openOutline(benchmark::State& state)
{
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    PlayerDriver player;
    player.ship(guide::largeGuide(static_cast<int>(state.range())));

    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        player.start().wait(1s);
        const SystemStepEvent::Request request{.systemStepId = SystemStepVO::SYSTEM_STEP_ID_OUTLINE,
                                               .stepId = player.stepId(),
                                               .kind = SystemStepEvent::Kind::KIND_OUTLINE};
        state.ResumeTiming();

        player.beans().bus.raise(SystemStepEvent::CLICK, request);
        player.screen().settle();
        const QImage frame = player.screen().grab();

        state.PauseTiming();
        const int rows = player.views().systemStepContainer.outline()->rowsInView().size();
        if (frame.isNull() || rows == 0)
            state.SkipWithError("The outline did not show");
        state.counters["rowsInView"] = rows;
        player.quit();
        state.ResumeTiming();
    }
}
BENCHMARK(openOutline)->Arg(50)->Arg(5'000)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);

const bool PROMISED =
    promise({"opening the outline of 5,000 steps against 50", "openOutline/5000", "openOutline/50", 5});

} // namespace
} // namespace tamo
