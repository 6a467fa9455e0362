#include "Ratio.h"
#include "backend/LoadBalancer.h"
#include "backend/VideoCache.h"
#include "support/core/ManualScheduler.h"
#include "support/model/GuideBuilder.h"
#include "support/platform/FakeHttpClient.h"

#include <benchmark/benchmark.h>

namespace tamo {
namespace {

/// Each step has a voice, a picture and a video.
guide::Element guideOf(int stepCount)
{
    using namespace guide;
    Elements steps;
    for (int id = 10; id <= 10 * stepCount; id += 10) {
        const Elements media{image(id + 2, 0, 1000), video(id + 3, 0, 1000)};
        steps.push_back(
            step(id).next(id + 10).with({instruction(id + 1, 0, 1000).voice("a.mp3").with(media)}));
    }
    return project(std::move(steps));
}

void makeLoaders(benchmark::State& state)
{
    const auto xml = guideOf(static_cast<int>(state.range())).xml();
    ManualScheduler scheduler;
    FakeHttpClient http(scheduler);
    for ([[maybe_unused]] auto iteration : state) {
        DownloadManager downloads(http, PathResolver("/opt/player"));
        VideoCache videoCache;
        LoadBalancer(downloads, videoCache).createBackgroundQueue(*xml, "/tamoproj/");
    }
}
BENCHMARK(makeLoaders)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// Ten times the steps outgrow the processor's caches; a search for each step would cost a hundredfold.
const bool isLinear =
    promise({"Loaders of 5,000 steps against those of 500", "makeLoaders/5000", "makeLoaders/500", 20});

} // namespace
} // namespace tamo
