#include "Ratio.h"
#include "support/model/LargeGuide.h"
#include "support/model/ModelFixture.h"

#include <QProcess>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

namespace tamo {
namespace {

/// A guide on disk with as many steps as the benchmark's argument says.
struct GuideFile : QTemporaryFile {
    explicit GuideFile(benchmark::State& state)
    {
        open();
        state.counters["bytes"] =
            static_cast<double>(write(guide::largeGuide(static_cast<int>(state.range()))));
        flush();
    }
};

/// From the file to a model with its outline, and freeing it all again, as xmllint does.
void readGuide(benchmark::State& state)
{
    GuideFile file(state);
    for (auto _ : state) {
        ModelFixture fixture;
        file.seek(0);
        fixture.model.parseStructure(**ProjectXml::parse(file.readAll()));
        if (std::ssize(fixture.model.steps()) != state.range() || fixture.model.outlineStepList().empty())
            state.SkipWithError("The guide was not read");
    }
}

void xmllint(benchmark::State& state)
{
    const GuideFile file(state);
    for (auto _ : state) {
        if (QProcess::execute("xmllint", {"--noout", file.fileName()}) != 0)
            state.SkipWithError("xmllint failed");
    }
}

BENCHMARK(readGuide)->Arg(500)->Arg(5'000)->Arg(50'000)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(xmllint)->Arg(5'000)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);

const bool PROMISED =
    promise({"reading 5,000 steps against xmllint", "readGuide/5000", "xmllint/5000", 1})
    && promise({"reading 50,000 steps against 5,000", "readGuide/50000", "readGuide/5000", 12});

} // namespace
} // namespace tamo
