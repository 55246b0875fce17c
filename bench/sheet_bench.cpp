#include <benchmark/benchmark.h>

#include "sheet/card_sheet.h"
#include "sheet/fill.h"

// One sheet filled with the defaults: texts and label widths included.
static void BM_FillCardSheet(benchmark::State& state) {
    CardSheet sheet;
    GeneratorSettings settings;
    DrawState draw;
    for (auto _ : state) {
        sheet.Show(*FillSheet(settings, draw, ","));
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_FillCardSheet)->Unit(benchmark::kMicrosecond);

// The same 461 triples as BM_DrawTwentyAcceptedRows: the random sequence
// starts afresh every time, with the pool of the defaults already counted
// and the sheet's widths already measured, as from the second press on.
static void BM_FillSheetSameTriples(benchmark::State& state) {
    CardSheet sheet;
    GeneratorSettings settings;
    DrawState draw;
    sheet.Show(*FillSheet(settings, draw, ","));
    for (auto _ : state) {
        draw.random = RandomSource{};
        settings.CardCounter = 0;
        sheet.Show(*FillSheet(settings, draw, ","));
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_FillSheetSameTriples)->Unit(benchmark::kMicrosecond);

// The first press after a start: a new sheet and draw state, so the pool is
// counted and every width measured anew.
static void BM_FillFirstSheetOfRun(benchmark::State& state) {
    for (auto _ : state) {
        CardSheet sheet;
        GeneratorSettings settings;
        DrawState draw;
        sheet.Show(*FillSheet(settings, draw, ","));
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_FillFirstSheetOfRun)->Unit(benchmark::kMicrosecond);
