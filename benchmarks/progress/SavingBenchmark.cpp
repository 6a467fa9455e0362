/*
 * Times two parts of saving progress in a large guide, building the step info and recording a
 * response, and limits each to a fraction of the time that reading the guide takes. Since
 * readGuideText runs in the same program, the limits are ratios and not times that depend on the
 * machine.
 */
#include "GuideReading.h"
#include "Ratio.h"
#include "platform/store/FileStorage.h"
#include "progress/saving/SaveRestoreController.h"
#include "progress/saving/StoredTexts.h"
#include "support/progress/ProgressRig.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tamo {
namespace {

/// With every step completed, which makes the longest text.
void buildStepInfo(benchmark::State& state)
{
    ModelFixture fixture;
    fixture.model.parseStructure(**ProjectXml::parse(guide::largeGuide(STEP_COUNT)));
    for (StepVO* step : fixture.model.steps())
        step->setProgressStatus(ProgressStatusType::COMPLETED);
    for (auto _ : state)
        benchmark::DoNotOptimize(getStepInfoXML(fixture.model));
}

/// From the notice of a go response until the trail is handed the new step, with the stores in files.
void recordResponse(benchmark::State& state)
{
    // Declared first and so destroyed last, when the storage and the controller that use the
    // folder are gone.
    const QTemporaryDir folder;
    FileStorage storage(folder.path());
    ProgressRig rig;
    SaveRestoreController saveRestore(rig.model, rig.playback, rig.objects.downloads, storage);
    rig.model.setSaveRestore(saveRestore);
    saveRestore.tamoOpening("large.tamoproj");
    rig.model.parseStructure(**ProjectXml::parse(guide::largeGuide(STEP_COUNT)));

    auto step = rig.model.steps().begin();
    // The iterator moves before it is used, so the first response leads to the second step. The
    // fixed 300 iterations therefore need at least 301 steps, and afterwards the iterator stands
    // on the step last gone to.
    for (auto _ : state)
        rig.goOn((*++step)->id());
    if (rig.playback.breadCrumbStep() != *step)
        state.SkipWithError("The step did not change");
}

BENCHMARK(readGuideText)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(buildStepInfo)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(recordResponse)->Iterations(300)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The limits need the 1.0, as 1 / 5 in integers would be 0. If reading takes 60 ms, the step info
// may take 12 ms and a response 20 ms.
const bool PROMISED =
    promise({"the step info of 5,000 steps against reading them", "buildStepInfo", "readGuideText", 1.0 / 5})
    && promise({"recording a response among 5,000 steps against reading them", "recordResponse",
                "readGuideText", 1.0 / 3});

} // namespace
} // namespace tamo
