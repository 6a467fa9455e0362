/*
 * Plays real 720p videos through the playback rig to measure how long a change of steps blocks,
 * whether memory grows over many changes, and how far the picture strays from the step clock. The
 * first benchmark alternates between two steps; the second plays one step through its
 * interruptions. A step that does not play ends its benchmark with an error, before any counter is
 * set.
 */
#include "Ratio.h"
#include "support/playback/RealVideoRig.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace tamo {

namespace {

using namespace guide;

constexpr double FRAME_MILLISECONDS = 1000.0 / 60;

// Pages are enough here, because the result is only divided by another count of pages.
double residentPages()
{
    QFile file("/proc/self/statm");
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(1).toDouble() : 0;
}

/// Goes back and forth between two steps with a 720p video, each time as soon as the clock has started.
void changeVideoSteps(benchmark::State& state)
{
    RealVideoRig rig;
    const auto videoStep = [&](int id) {
        rig.videos.addVideo(id + 2, TimedVideos::url("720p.mp4"));
        return step(id).with({instruction(id + 1, 0, 8000).with({video(id + 2, 0, 8000)})});
    };
    rig.open(project({videoStep(10), videoStep(20)}));

    int changes = 0;
    double longestBlock = 0;
    double earlyMemory = 0;
    for (auto _ : state) {
        QElapsedTimer block;
        block.start();
        rig.show(++changes % 2 ? 10 : 20);
        // Inside the timed block, so that this clean-up counts towards the blocking too.
        rig.scheduler.destroyReleased();
        // The longest block counts, not the mean, which would hide a single stall among 200
        // changes.
        longestBlock = std::max(longestBlock, static_cast<double>(block.nsecsElapsed()) / 1e6);

        if (!rig.runTo(1))
            return state.SkipWithError("The step does not start");
        // The first changes fill caches and load libraries, so growth is measured from the 20th.
        // With fewer iterations there would be no value to divide by.
        if (changes == 20)
            earlyMemory = residentPages();
    }
    state.counters["blockedFrames"] = longestBlock / FRAME_MILLISECONDS;
    state.counters["memoryGrowth"] = residentPages() / earlyMemory;
}
BENCHMARK(changeVideoSteps)->Iterations(200)->Unit(benchmark::kMillisecond);

/// Plays through a pause effect, a pause and a skip, and watches the picture all the while.
void followTheClock(benchmark::State& state)
{
    RealVideoRig rig;
    rig.videos.addVideo(7, TimedVideos::url("720p.mp4"));
    rig.open(project({step(1).with(
        {instruction(2, 0, 9000).with({video(7, 0, 9000).with({effect(8, "pause", 1000, 1000)})})})}));

    Milliseconds drift{0};
    const auto watchUntil = [&](int end) {
        return rig.runUntil([&] {
            const int time = rig.playback.currentTime();
            // The effect holds the picture from 1000 to 2000 while the clock runs on. At 500 the
            // picture should be at 500, at 1500 at 1000, and at 3000 at 2000.
            drift = std::max(drift, rig.distance(7, time - std::clamp(time - 1000, 0, 1000)));
            return time >= end;
        });
    };
    for (auto _ : state) {
        rig.show(1);
        bool hasPlayed = watchUntil(3000);
        rig.playback.pause();
        rig.playback.play();
        hasPlayed &= watchUntil(4000);
        rig.playback.setCurrentTime(6500);
        // The picture is given a fifth of a second to arrive.
        if (!hasPlayed || !rig.runTo(6700) || !watchUntil(8500))
            return state.SkipWithError("The step does not play");
    }
    state.counters["driftSeconds"] = std::chrono::duration<double>(drift).count();
}
BENCHMARK(followTheClock)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each promise gives true, so the chain goes on to register the next.
const bool PROMISED =
    promise({"Frames for which a change of video steps blocks the UI thread",
             "changeVideoSteps:blockedFrames", "", 3})
    && promise({"Memory after 200 changes of video steps against after 20", "changeVideoSteps:memoryGrowth",
                "", 1.1})
    && promise({"Seconds between the picture and the step clock", "followTheClock:driftSeconds", "", 0.4});

} // namespace

} // namespace tamo
