#include "Ratio.h"
#include "WatchedProcess.h"
#include "XDisplay.h"
#include "support/model/GuideBuilder.h"
#include "support/model/LargeGuide.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tamo {

namespace {

using namespace std::chrono_literals;

constexpr Milliseconds START_PATIENCE = 60s;
/// The line of the player's trace that tells that its first step, the start screen, is drawn.
constexpr QByteArrayView START_SCREEN_DRAWN = "Step 1 on screen";

/// A guide in a folder of its own, with none of the media that it names.
class GuideFolder {
public:
    explicit GuideFolder(const QByteArray& projectText)
    {
        QFile file(projectPath());
        isReady = file.open(QIODevice::WriteOnly) && file.write(projectText) == projectText.size();
    }

    QString projectPath() const { return m_folder.filePath("Guide.tamoproj"); }

    bool isReady = false;

private:
    QTemporaryDir m_folder;
};

/// The display's environment, with the trace of the player's start and Qt's own lines about the frames that
/// it draws.
QProcessEnvironment tracing(const XDisplay& display)
{
    QProcessEnvironment environment = display.environment();
    environment.insert("QT_LOGGING_RULES",
                       "tamo.startup.info=true\nqt.scenegraph.time.renderloop.debug=true");
    return environment;
}

/// The real time from the launch of the program until it writes the line, and the most memory that it has
/// held by then.
void measureStart(benchmark::State& state, const QString& program, const QStringList& arguments,
                  QByteArrayView drawnLine)
{
    const XDisplay display;
    if (display.name().isEmpty())
        return state.SkipWithError(display.problem().toStdString().c_str());

    for ([[maybe_unused]] auto iteration : state) {
        QElapsedTimer sinceLaunch;
        sinceLaunch.start();
        WatchedProcess process(program, arguments, tracing(display), WatchedProcess::Errors::Read);
        if (!process.waitForLine(drawnLine, START_PATIENCE))
            return state.SkipWithError("The program does not draw what it is to show");
        state.counters["seconds"] = static_cast<double>(sinceLaunch.nsecsElapsed()) / 1e9;
        state.counters["peakBytes"] = process.peakBytes();
    }
}

void startBareWindow(benchmark::State& state)
{
    measureStart(state, TAMO_BARE_WINDOW_PROGRAM, {}, "Window on screen");
}
BENCHMARK(startBareWindow)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

/// The whole player, from its launch until the start screen of a guide with as many steps as the argument
/// says is drawn.
void startPlayer(benchmark::State& state)
{
    const GuideFolder guide(guide::largeGuide(static_cast<int>(state.range())));
    if (!guide.isReady)
        return state.SkipWithError("The guide cannot be written");
    measureStart(state, TAMO_PLAYER_PROGRAM, {guide.projectPath()}, START_SCREEN_DRAWN);
}
BENCHMARK(startPlayer)->Arg(10)->Arg(5'000)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void xmllintGuide(benchmark::State& state)
{
    const GuideFolder guide(guide::largeGuide(static_cast<int>(state.range())));
    for ([[maybe_unused]] auto iteration : state) {
        QElapsedTimer took;
        took.start();
        if (QProcess::execute("xmllint", {"--noout", guide.projectPath()}) != 0)
            return state.SkipWithError("xmllint failed");
        state.counters["seconds"] = static_cast<double>(took.nsecsElapsed()) / 1e9;
    }
}
BENCHMARK(xmllintGuide)->Arg(5'000)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

/// A start screen of one second, after which nothing moves and no response leads anywhere.
QByteArray stillGuide()
{
    using namespace guide;
    return project({step(1).with({instruction(2, 0, 1000, "Welcome")})}).text();
}

/// The frames that the player draws while its start screen plays and, once that has ended and its responses
/// have come, while it stands still.
void framesAtRest(benchmark::State& state)
{
    // Past the end of the step, the fading in of its responses and the wait before an autoplay.
    constexpr Milliseconds STARTING = 5s;
    constexpr Milliseconds WATCHED = 3s;
    constexpr QByteArrayView FRAME_DRAWN = "rendered";

    const XDisplay display;
    const GuideFolder guide(stillGuide());
    if (display.name().isEmpty() || !guide.isReady)
        return state.SkipWithError("There is no display or no guide");
    for ([[maybe_unused]] auto iteration : state) {
        WatchedProcess player(TAMO_PLAYER_PROGRAM, {guide.projectPath()}, tracing(display),
                              WatchedProcess::Errors::Read);
        if (!player.waitForLine(START_SCREEN_DRAWN, START_PATIENCE))
            return state.SkipWithError("The player does not show its start screen");
        state.counters["starting"] = player.countLines(FRAME_DRAWN, STARTING);
        state.counters["atRest"] = player.countLines(FRAME_DRAWN, WATCHED);
    }
}
BENCHMARK(framesAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

const bool PROMISED =
    promise({.claim = "Launch to the start screen on screen, against a bare Qt Quick window",
             .numerator = "startPlayer/10:seconds",
             .denominator = "startBareWindow:seconds",
             .atMost = 2})
    && promise({.claim = "Peak memory at the start screen, against a bare Qt Quick window",
                .numerator = "startPlayer/10:peakBytes",
                .denominator = "startBareWindow:peakBytes",
                .atMost = 1.75})
    && promise({.claim = "What 5,000 steps add to the start, against xmllint on their file",
                .numerator = "startPlayer/5000:seconds",
                .denominator = "xmllintGuide/5000:seconds",
                .atMost = 2,
                .subtracted = "startPlayer/10:seconds"})
    && promise({.claim = "Frames drawn at rest, against those drawn as the start screen plays",
                .numerator = "framesAtRest:atRest",
                .denominator = "framesAtRest:starting",
                .atMost = 0});

} // namespace

} // namespace tamo
