/*
 * Times one playback tick on a crowded step, against the tick's own 20 ms and against the same
 * tick in a short guide. guideOf puts the crowded step behind the plain ones, and tick shows that
 * last step and advances the rig's scheduler by one delay per iteration. The promises at the end
 * find the results by benchmark name, argument and counter, so a change to one of these must be
 * repeated there.
 */
#include "Ratio.h"
#include "support/playback/PlaybackRig.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tamo {
namespace {

using namespace guide;

constexpr int MEDIA_COUNT = 50;
constexpr int ANNOTATIONS_PER_MEDIA = 4;
constexpr int MEDIA_DURATION = 1000;

/// Pictures that follow each other, each with an instruction of its own and annotations that come in turn.
Element crowdedStep(int stepId, int& nextId)
{
    // 1000 / 4 gives 250, so the offsets 0, 250, 500 and 750 fill the picture exactly. A count
    // that does not divide 1000 would add an annotation: 3 gives 333 and a fourth start at 999.
    constexpr int ANNOTATION_DURATION = MEDIA_DURATION / ANNOTATIONS_PER_MEDIA;
    Elements instructions;
    for (int start = 0; start < MEDIA_COUNT * MEDIA_DURATION; start += MEDIA_DURATION) {
        Elements annotations;
        for (int offset = 0; offset < MEDIA_DURATION; offset += ANNOTATION_DURATION) {
            annotations.push_back(annotation(nextId++, "rectangle", start + offset, ANNOTATION_DURATION)
                                      .set("width", 100)
                                      .set("height", 50));
        }
        const Element picture = image(nextId++, start, MEDIA_DURATION).with(annotations);
        instructions.push_back(
            instruction(nextId++, start, MEDIA_DURATION, "Look at this picture").with({picture}));
    }
    return step(stepId).with(instructions);
}

/// The crowded step is the last, and its id is the number of steps.
Element guideOf(int stepCount)
{
    // Keeps ids unique: with 10 steps, 1 to 10 are the steps, 11 to 19 the plain instructions, and
    // crowdedStep counts on from 20 through the reference.
    int nextId = stepCount + 1;
    Elements steps;
    for (int id = 1; id < stepCount; ++id)
        steps.push_back(step(id).next(id + 1).with({instruction(nextId++, 0, 1000)}));
    steps.push_back(crowdedStep(stepCount, nextId));
    return project(std::move(steps));
}

void tick(benchmark::State& state)
{
    const int stepCount = static_cast<int>(state.range());
    PlaybackRig rig;
    rig.actAsAllNeighbours();
    rig.playback.mediaGroup().setSize({1024, 500});
    rig.open(guideOf(stepCount));
    rig.show(stepCount);
    rig.playFor(TimeHandling::DELAY);

    for (auto _ : state) {
        rig.scheduler.advance(TimeHandling::DELAY);
        // Time goes back before the next tick could reach the end, so the step is still playing
        // when the loop is over, however many iterations run.
        if (rig.playback.currentTime() + TimeHandling::DELAY.count() >= rig.playback.fullTime())
            rig.playback.resetTime();
    }

    if (rig.playback.playState() != PlaybackStates::PLAY)
        state.SkipWithError("The step has stopped playing");
    // The two flags turn this into the time per tick divided by the delay: a tick of 0.1 ms gives
    // 0.0001 / 0.02 = 0.005, within the 0.01 promised below.
    state.counters["share"] = {std::chrono::duration<double>(TimeHandling::DELAY).count(),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(tick)->Arg(10)->Arg(5000)->Repetitions(10)->MinTime(0.2);

const bool IS_CHEAP = promise({.claim = "A tick with 50 media items and 200 annotations, against its 20 ms",
                               .numerator = "tick/5000:share",
                               .atMost = 0.01});
const bool IS_INDEPENDENT_OF_LENGTH = promise({.claim = "A tick in a guide of 5,000 steps, against one of 10",
                                               .numerator = "tick/5000",
                                               .denominator = "tick/10",
                                               .atMost = 1.5});

} // namespace
} // namespace tamo
