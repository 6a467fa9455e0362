#include "Ratio.h"
#include "core/EventLoopScheduler.h"
#include "support/playback/RealVideoRig.h"

#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>

namespace tamo {

namespace {

using namespace guide;

constexpr double FRAME_MILLISECONDS = 1000.0 / 60;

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
        rig.scheduler.destroyReleased();
        longestBlock = std::max(longestBlock, static_cast<double>(block.nsecsElapsed()) / 1e6);

        if (!rig.runTo(1))
            return state.SkipWithError("The step does not start");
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

double seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double childrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double processCpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// The processor time that mpv's own program takes to play the 720p video without sound, as a yardstick. It
/// draws on the X display, since without one it would not even convert its frames for a screen.
void playWithMpv(benchmark::State& state)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return state.SkipWithError("mpv needs an X display to draw on");
    const QStringList arguments{"--no-config", "--really-quiet", "--vo=x11", "--ao=null",
                                TimedVideos::url("720p.mp4").toLocalFile()};
    double cpu = 0;
    for (auto _ : state) {
        const double before = childrenCpuSeconds();
        QProcess mpv;
        mpv.start("mpv", arguments);
        if (!mpv.waitForFinished(60'000) || mpv.exitCode() != 0)
            return state.SkipWithError("mpv does not play the video");
        cpu = childrenCpuSeconds() - before;
    }
    state.counters["cpuSeconds"] = cpu;
}
BENCHMARK(playWithMpv)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same for a player of this program, up to the frames that it hands to the screen.
void playWithThePlayer(benchmark::State& state)
{
    EventLoopScheduler scheduler;
    NetworkHttpClient http{scheduler};
    MpvVideoPlayerMaker maker{scheduler, http};
    double cpu = 0;
    for (auto _ : state) {
        const double before = processCpuSeconds();
        const std::unique_ptr<VideoPlayer> player = maker.makePlayer();
        bool hasCompleted = false;
        QObject::connect(player.get(), &VideoPlayer::completed, [&] { hasCompleted = true; });
        player->setSource(TimedVideos::url("720p.mp4"));
        if (!waitUntil([&] { return hasCompleted; }, std::chrono::minutes(1)))
            return state.SkipWithError("The player does not play the video");
        cpu = processCpuSeconds() - before;
    }
    state.counters["cpuSeconds"] = cpu;
}
BENCHMARK(playWithThePlayer)->Iterations(1)->Unit(benchmark::kMillisecond);

const bool PROMISED =
    promise({"Frames for which a change of video steps blocks the UI thread",
             "changeVideoSteps:blockedFrames", "", 3})
    && promise({"Memory after 200 changes of video steps against after 20", "changeVideoSteps:memoryGrowth",
                "", 1.1})
    && promise({"Seconds between the picture and the step clock", "followTheClock:driftSeconds", "", 0.4})
    && promise({"Processor time to play 720p against mpv's own program", "playWithThePlayer:cpuSeconds",
                "playWithMpv:cpuSeconds", 1.2});

} // namespace

} // namespace tamo
