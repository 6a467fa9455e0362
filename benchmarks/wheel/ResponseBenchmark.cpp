#include "GuideReading.h"
#include "Ratio.h"
#include "platform/device/ClickGate.h"
#include "platform/store/FileStorage.h"
#include "playback/BreadCrumbEvent.h"
#include "progress/saving/SaveRestoreController.h"
#include "support/progress/ProgressRig.h"
#include "views/controls/EmbeddedImages.h"
#include "views/wheel/FilesAndURLs.h"
#include "views/wheel/Media.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace tamo {
namespace {

using Clock = std::chrono::steady_clock;

/// The wheel of the real player over a guide whose media are loaded at once and whose stores are files.
struct WheelRig : ProgressRig {
    WheelRig()
    {
        model.setSaveRestore(saveRestore);
        saveRestore.tamoOpening("large.tamoproj");
        model.parseStructure(**ProjectXml::parse(guide::largeGuide(STEP_COUNT)));
        actAsTrail();
        actAsStage();
    }

    const QTemporaryDir folder;
    FileStorage storage{folder.path()};
    SaveRestoreController saveRestore{model, playback, objects.downloads, storage};
    EmbeddedImages images;
    ClickGate clickGate{scheduler, device};
    ResponseContext context{bus, scheduler, clickGate, playback, images};
    FilesAndURLs filesAndURLs{bus, scheduler, playback, hostPage, PathResolver(QString())};
    Media media{bus, context, device, random, filesAndURLs};
};

/// From a click on the first go response of a step until the trail begins to slide that step out.
void clickResponse(benchmark::State& state)
{
    WheelRig rig;
    Clock::time_point slideOut;
    const Subscription watch = rig.bus.subscribe(
        BreadCrumbEvent::SLIDE_OUT_STARTING, [&] { slideOut = Clock::now(); }, EventBus::Priority::High);
    rig.show(rig.model.steps().front()->id());
    rig.scheduler.runDeferred();

    for (auto _ : state) {
        const StepVO* left = rig.playback.lastStep();
        if (rig.media.goResponseButtons().size() == 0) {
            state.SkipWithError("The step offers no way on");
            break;
        }
        const Clock::time_point click = Clock::now();
        rig.media.goResponseButtons().at(0).click();
        state.SetIterationTime(std::chrono::duration<double>(slideOut - click).count());
        if (rig.playback.lastStep() == left) {
            state.SkipWithError("The step did not change");
            break;
        }
        // The wheel builds the new step's responses a frame later.
        rig.scheduler.runDeferred();
    }
}

BENCHMARK(readGuideText)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(clickResponse)->UseManualTime()->Iterations(300)->Repetitions(3)->Unit(benchmark::kMillisecond);

const bool PROMISED = promise({"a click on a response among 5,000 steps against reading them",
                               "clickResponse", "readGuideText", 1.0 / 3});

} // namespace
} // namespace tamo
