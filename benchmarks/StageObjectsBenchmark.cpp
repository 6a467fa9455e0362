/*
 * Measures two costs of showing pictures: the time to move a crowded stage by one tick, and the
 * memory that a walk through 500 picture steps adds. Each benchmark builds its guide and objects
 * before its loop, so that only the ticking or the walking is measured. Each divides its result by
 * its own allowance and reports that share as a counter, which is why the promises name no
 * denominator.
 */
#include "Ratio.h"
#include "playback/objects/MediaGroup.h"
#include "playback/objects/PreviewImageObject.h"
#include "support/core/RealTime.h"
#include "support/model/ModelFixture.h"
#include "support/platform/MediaBytes.h"
#include "support/playback/StageObjectsRig.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>

namespace tamo {
namespace {

using namespace guide;

constexpr int TICK = 20;
constexpr int STEP_DURATION = 10'000;

/// Every picture is on show and in the middle of a zoom, which is the most that a tick can have to do.
Element crowdedStep()
{
    // Counts up through effects, marks and pictures alike, so that no id comes twice: the first
    // picture has effect 101, marks 102 to 105 and is itself 106. The last id is 400.
    int id = 100;
    Elements pictures;
    for (int picture = 0; picture < 50; ++picture) {
        Elements children{effect(++id, "zoom", 0, STEP_DURATION)
                              .set("position", "10,10")
                              .set("size", "100,100")
                              .set("growDuration", STEP_DURATION / 2)};
        // The marks start two seconds apart and last three, so neighbours overlap: at 2500 the
        // first two are both on show.
        for (int mark = 0; mark < 4; ++mark)
            children.push_back(
                annotation(++id, "icon", mark * 2000, 3000).set("position", "0,0").set("size", "9,9"));
        pictures.push_back(image(++id, 0, STEP_DURATION).with(children));
    }
    return step(1).with({instruction(2, 0, STEP_DURATION).with(pictures)});
}

void tickStageObjects(benchmark::State& state)
{
    ModelFixture guide;
    guide.open(project({crowdedStep()}));
    StageObjectsRig rig(guide.scheduler);
    MediaGroup group(guide.scheduler);
    group.setSize({800, 600});
    group.setMediaObjects(rig.factory.createMediaObjects(guide.get<StepVO>(1).instructions()));

    int time = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Wraps from 9980 to 0, so that 500 iterations make one pass through the step and the next
        // begins with a jump back.
        time = (time + TICK) % STEP_DURATION;
        for (PreviewMediaObject* object : group.mediaObjects())
            object->setCurrentTime(time);
    }
    // The flags turn the value into elapsed time / (iterations * 0.02 s). A tick that takes 0.1 ms
    // gives 0.0001 / 0.02 = 0.005; the limit of 0.01 is reached at 0.2 ms.
    state.counters["shareOfTick"] = {TICK / 1000.0, benchmark::Counter::kIsIterationInvariantRate
                                                        | benchmark::Counter::kInvert};
}
BENCHMARK(tickStageObjects)->UseRealTime();

const bool TICK_PROMISE =
    promise({.claim = "Moving 50 pictures with 200 annotations, over the time between ticks",
             .numerator = "tickStageObjects:shareOfTick",
             .atMost = 0.01});

constexpr int STEP_COUNT = 500;
constexpr double ALLOWED_BYTES = 300e6;

// The second field of statm counts resident pages, hence the page size as a factor.
double residentBytes()
{
    QFile statistics("/proc/self/statm");
    statistics.open(QIODevice::ReadOnly);
    return statistics.readAll().split(' ').at(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// Opens a guide with a different full-HD picture in each step, and lets every step's loader finish.
void loadPictureGuide(ModelFixture& guide, StageObjectsRig& rig)
{
    Elements steps;
    for (int id = 1; id <= STEP_COUNT; ++id) {
        // Steps have the ids 1 to 500, instructions 501 to 1000 and pictures 1001 to 1500, so none
        // clash.
        const int pictureId = id + 2 * STEP_COUNT;
        steps.push_back(
            step(id).with({instruction(id + STEP_COUNT, 0, 1000).with({image(pictureId, 0, 1000)})}));

        Loader& loader = rig.downloads.loader(QString::number(id));
        loader.add({.id = QString::number(pictureId), .path = QString("/guide/%1.png").arg(pictureId)});
        loader.start();
        // Answers the request of this loader before the next one starts. The colour stays
        // different for each step, as 500 * 30,000 = 15,000,000 still fits into 24 bits.
        rig.http.last().respond(pictureBytes({1920, 1080}, QColor::fromRgb(id * 30'000), "jpeg"));
    }
    guide.open(project(steps));
}

void walkPictureSteps(benchmark::State& state)
{
    ModelFixture guide;
    StageObjectsRig rig(guide.scheduler);
    loadPictureGuide(guide, rig);
    SystemPictureDecoder pictureDecoder;
    MediaLibrary library(rig.downloads, pictureDecoder, rig.soundDecoder);
    const PreviewObjectFactory factory(library, rig.soundOutput);
    MediaGroup group(guide.scheduler);

    // Memory that is free but still resident would hide what the walk takes.
    malloc_trim(0);
    const double before = residentBytes();
    double peak = before;
    int stepId = 0;
    for ([[maybe_unused]] auto iteration : state) {
        group.setMediaObjects(factory.createMediaObjects(guide.get<StepVO>(++stepId).instructions()));
        guide.scheduler.runDeferred();
        const auto& object = dynamic_cast<PreviewImageObject&>(*group.mediaObjects().first());
        // The memory is read only once the picture is there; read earlier, it would miss the
        // decoded pixels.
        if (!waitUntil([&] { return !object.picture().isNull(); })) {
            state.SkipWithError("A picture was not decoded");
            break;
        }
        peak = std::max(peak, residentBytes());
    }
    // At four bytes a pixel a full-HD picture takes about 8.3 MB, so some 36 pictures held at once
    // would use up the allowance.
    state.counters["shareOfAllowance"] = (peak - before) / ALLOWED_BYTES;
}
// The iterations must not outnumber the steps, since each one moves on to the next step id.
BENCHMARK(walkPictureSteps)->Iterations(STEP_COUNT)->UseRealTime()->Unit(benchmark::kMillisecond);

const bool MEMORY_PROMISE =
    promise({.claim = "Memory added by walking 500 steps with full-HD pictures, over 300 MB",
             .numerator = "walkPictureSteps:shareOfAllowance",
             .atMost = 1});

} // namespace
} // namespace tamo
