#include "Ratio.h"
#include "WatchedProcess.h"
#include "XDisplay.h"
#include "support/model/GuideBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <thread>

namespace tamo {

namespace {

using namespace std::chrono_literals;

/// The 720p video of the shipped guide: seven seconds of 1280x720 at 24 frames a second.
const QString VIDEO = TAMO_GUIDES_DIRECTORY "coffee/videos/bloom.mp4";
constexpr int VIDEO_MILLISECONDS = 7000;

/// Both programs are watched over the same part of the video: from a second after they start their video
/// output, which leaves the player time to prove that the video plays, to shortly before the end.
constexpr auto SETTLING = 1s;
constexpr auto WATCHED = 4500ms;
constexpr Milliseconds START_PATIENCE = 30s;

/// A guide of one step that shows the video from its start to its end.
class VideoGuide {
public:
    VideoGuide()
    {
        using namespace guide;
        const Element videoStep = step(1).with({instruction(2, 0, VIDEO_MILLISECONDS)
                                                    .with({video(3, 0, VIDEO_MILLISECONDS)
                                                               .file("videos/720p.mp4")
                                                               .set("width", 1280)
                                                               .set("height", 720)})});
        QDir(m_folder.path()).mkdir("videos");
        QFile file(projectPath());
        isReady = QFile::copy(VIDEO, m_folder.filePath("videos/720p.mp4")) && file.open(QIODevice::WriteOnly)
                  && file.write(project({videoStep}).text()) > 0;
    }

    QString projectPath() const { return m_folder.filePath("Video.tamoproj"); }
    QString stepAddress() const { return projectPath() + "#stepId=1"; }

    bool isReady = false;

private:
    QTemporaryDir m_folder;
};

/// The processor time that the program takes over the watched part of the video, on the display.
void measurePlaying(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    const XDisplay display;
    if (display.name().isEmpty())
        return state.SkipWithError(display.problem().toStdString().c_str());

    double cpu = 0;
    for ([[maybe_unused]] auto iteration : state) {
        WatchedProcess process(program, arguments, display.environment());
        if (!process.waitForThread("mpv/vo", START_PATIENCE))
            return state.SkipWithError("The program does not start its video");
        std::this_thread::sleep_for(SETTLING);
        const double before = process.cpuSeconds();
        std::this_thread::sleep_for(WATCHED);
        cpu = process.cpuSeconds() - before;
        if (before < 0 || cpu < 0)
            return state.SkipWithError("The program ends before the video");
    }
    state.counters["cpuSeconds"] = cpu;
}

/// mpv's own program as a yardstick, drawing through X without OpenGL, its cheapest way onto this display.
void playOnDisplayWithMpv(benchmark::State& state)
{
    measurePlaying(state, "mpv", {"--no-config", "--really-quiet", "--vo=x11", "--ao=null", VIDEO});
}
BENCHMARK(playOnDisplayWithMpv)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

/// The whole player, window and all, showing a step with the video. It draws with the scene graph that it
/// chooses itself, unless QT_QUICK_BACKEND is set.
void playOnDisplayWithThePlayer(benchmark::State& state)
{
    const VideoGuide guide;
    if (!guide.isReady)
        return state.SkipWithError("The guide cannot be written");
    measurePlaying(state, TAMO_PLAYER_PROGRAM, {guide.stepAddress()});
}
BENCHMARK(playOnDisplayWithThePlayer)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

const bool PROMISED =
    promise({"Processor time to play 720p on a display against mpv's own program",
             "playOnDisplayWithThePlayer:cpuSeconds", "playOnDisplayWithMpv:cpuSeconds", 1.2});

} // namespace

} // namespace tamo
