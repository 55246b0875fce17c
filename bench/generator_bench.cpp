#include <benchmark/benchmark.h>

#include "bare_draw.h"
#include "generator/equation.h"
#include "generator/pool.h"

// Twenty accepted rows with the defaults, coefficients and roots only.
static void BM_DrawTwentyAcceptedRows(benchmark::State& state) {
    const GeneratorSettings settings;
    for (auto _ : state) benchmark::DoNotOptimize(DrawTwentyAcceptedRows(settings));
}
BENCHMARK(BM_DrawTwentyAcceptedRows);

// The largest draw space: every lower setting -30, every upper setting 30.
static void BM_CountAcceptableLargestSpace(benchmark::State& state) {
    GeneratorSettings settings;
    settings.AMin = settings.BMin = settings.CMin = -30;
    settings.AMax = settings.BMax = settings.CMax = 30;
    for (auto _ : state) benchmark::DoNotOptimize(CountAcceptable(settings));
}
BENCHMARK(BM_CountAcceptableLargestSpace)->Unit(benchmark::kMillisecond);
