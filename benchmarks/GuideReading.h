#pragma once

#include "support/model/LargeGuide.h"
#include "support/model/ModelFixture.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tamo {

/// The size of guide that the promises about long guides speak of.
inline constexpr int STEP_COUNT = 5'000;

/// The yardstick of those promises: reading the text of such a guide into a model, without freeing it.
inline void readGuideText(benchmark::State& state)
{
    const QByteArray text = guide::largeGuide(STEP_COUNT);
    for (auto _ : state) {
        auto fixture = std::make_unique<ModelFixture>();
        fixture->model.parseStructure(**ProjectXml::parse(text));
        state.PauseTiming();
        fixture.reset();
        state.ResumeTiming();
    }
}

} // namespace tamo
