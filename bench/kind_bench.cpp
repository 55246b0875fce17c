// The kinds of equations: 1000 sheets without repeats of kind Roots, whose
// target of one root is the sparsest draw, against the same of kind All;
// and the slowest row of kind Roots.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <vector>

#include "sheet/card_sheet.h"
#include "sheet/fill.h"

namespace {

using Clock = std::chrono::steady_clock;

// Every run draws the same rows, so the quickest of each over the runs is
// its time without the machine's interruptions; the slowest of those is told.
class SlowestOfQuickest {
  public:
    explicit SlowestOfQuickest(std::size_t count)
        : quickest_(count, std::numeric_limits<double>::infinity()) {}

    void Time(std::size_t index, Clock::time_point start) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        quickest_[index] = std::min(quickest_[index], ms);
    }
    double Slowest() const { return *std::ranges::max_element(quickest_); }

  private:
    std::vector<double> quickest_;
};

constexpr int kSheets = 1000;
constexpr int kRows = 20;

}  // namespace

// The whole fill of 1000 sheets; no row takes longer than its sheet.
static void BM_Fill1000NoRepeat(benchmark::State& state) {
    const auto kind = static_cast<EquationKind>(state.range(0));
    SlowestOfQuickest sheets(kSheets);
    for (auto _ : state) {
        CardSheet sheet;
        GeneratorSettings settings;
        DrawState draw;
        NoRepeatRule noRepeat(PoolOf(settings, kind, draw));
        for (std::size_t k = 0; k < kSheets; ++k) {
            const auto start = Clock::now();
            sheet.Show(*FillSheet(settings, draw, ",", &noRepeat, kind));
            sheets.Time(k, start);
        }
        benchmark::DoNotOptimize(sheet);
    }
    state.counters["slowest_sheet_ms"] = sheets.Slowest();
}
BENCHMARK(BM_Fill1000NoRepeat)
    ->ArgName("kind")
    ->Arg(static_cast<int>(EquationKind::All))
    ->Arg(static_cast<int>(EquationKind::Roots))
    ->Unit(benchmark::kMillisecond);

// The rows of 1000 sheets of kind Roots through the same draw and rules as
// the filling, with repeats (0) or without (1), each row timed: the slowest
// is one of one root, 38 triples of the 8000, or without repeats the last
// unused of its 8 equations, 2 triples of the 8000.
static void BM_RootsSlowestRow(benchmark::State& state) {
    const GeneratorSettings settings;
    SlowestOfQuickest rows(kSheets * kRows);
    for (auto _ : state) {
        RandomSource random;
        std::optional<NoRepeatRule> noRepeat;
        if (state.range(0) != 0) noRepeat.emplace(CountKind(settings, EquationKind::Roots));
        for (std::size_t i = 0; i < kSheets * kRows; ++i) {
            if (noRepeat && i % kRows == 0) noRepeat->StartSheet();
            const auto start = Clock::now();
            const RowRule rule = DrawRowRule(EquationKind::Roots, random);
            if (noRepeat) noRepeat->BeforeRow(rule);
            Triple t{};
            do t = DrawAdmitted(rule, settings, random);
            while (noRepeat && !noRepeat->Take(t.A, t.B, t.C, rule));
            rows.Time(i, start);
        }
    }
    state.counters["slowest_row_ms"] = rows.Slowest();
}
BENCHMARK(BM_RootsSlowestRow)->ArgName("no_repeat")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
