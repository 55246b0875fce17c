// The worst settings that still admit an equation. Sweeps a coarse grid of
// the six bounds for pools of 1 to 20 equations, fills one sheet with each
// (fresh draw state, so the pool is counted too), then times the slowest few
// again against the bare draw loop on the same triples. Prints key-value lines.
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bare_draw.h"
#include "common/ranges.h"
#include "generator/pool.h"
#include "sheet/card_sheet.h"
#include "sheet/fill.h"

namespace {

constexpr std::int64_t kLargestSmallPool = 20;
constexpr std::size_t kRetimed = 8;
constexpr int kPairs = 5;

// The lower bounds reach -30 and the upper ones 30; between them denser near
// zero, where the small pools are. About 65 000 settings have a small pool,
// some seconds of filling.
constexpr std::int32_t kLowers[] = {-30, -20, -10, -5, -2, -1, 0};
constexpr std::int32_t kUppers[] = {0, 1, 2, 3, 5, 10, 20, 30};

struct Candidate {
    GeneratorSettings settings;
    std::int64_t pool;
    double ms;
};

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double TimeFill(CardSheet& sheet, GeneratorSettings settings) {
    DrawState draw;
    const auto start = Clock::now();
    const std::optional<SheetRecord> filled = FillSheet(settings, draw, ",");
    if (filled) sheet.Show(*filled);
    const double ms = MillisecondsSince(start);
    if (!filled) std::fputs("pool_sweep: a sheet with a non-empty pool was not filled\n", stderr);
    return ms;
}

double TimeBareLoop(const GeneratorSettings& settings) {
    const auto start = Clock::now();
    const Equation e = DrawTwentyAcceptedRows(settings);
    const double ms = MillisecondsSince(start);
    if (e.A == 0) std::fputs("pool_sweep: impossible row\n", stderr);
    return ms;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto sweepStart = Clock::now();

    CardSheet sheet;
    std::vector<Candidate> candidates;
    std::int64_t counted = 0;
    // A range holds the ranges of the same lower bound and a smaller upper one,
    // so a pool only grows with an upper bound: once it passes the limit, the
    // larger upper bounds of that loop are skipped.
    for (const std::int32_t aLower : kLowers)
        for (const std::int32_t bLower : kLowers)
            for (const std::int32_t cLower : kLowers)
                for (const std::int32_t aUpper : kUppers) {
                    bool aGrew = true;
                    for (const std::int32_t bUpper : kUppers) {
                        bool bGrew = true;
                        for (const std::int32_t cUpper : kUppers) {
                            const GeneratorSettings s =
                                Ranges(aLower, aUpper, bLower, bUpper, cLower, cUpper);
                            const std::int64_t pool = CountAcceptable(s);
                            ++counted;
                            if (pool > kLargestSmallPool) break;
                            bGrew = false;
                            aGrew = false;
                            if (pool > 0) candidates.push_back({s, pool, TimeFill(sheet, s)});
                        }
                        if (bGrew) break;
                    }
                    if (aGrew) break;
                }
    const double sweepMs = MillisecondsSince(sweepStart);
    const std::size_t filled = candidates.size();

    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& x, const Candidate& y) { return x.ms > y.ms; });
    candidates.resize(std::min(candidates.size(), kRetimed));

    // The slowest few once more, fill and bare loop alternately, by median.
    Candidate worst{};
    double worstBare = 0;
    for (Candidate& c : candidates) {
        std::vector<double> fills, bares;
        for (int i = 0; i < kPairs; ++i) {
            fills.push_back(TimeFill(sheet, c.settings));
            bares.push_back(TimeBareLoop(c.settings));
        }
        c.ms = Median(fills);
        if (c.ms > worst.ms) {
            worst = c;
            worstBare = Median(bares);
        }
    }

    std::printf("settings-counted %lld\n", static_cast<long long>(counted));
    std::printf("settings-filled %zu\n", filled);
    std::printf("sweep-ms %.0f\n", sweepMs);
    const GeneratorSettings& w = worst.settings;
    std::printf("slowest-settings A %d %d B %d %d C %d %d pool %lld\n", w.AMin, w.AMax, w.BMin,
                w.BMax, w.CMin, w.CMax, static_cast<long long>(worst.pool));
    std::printf("slowest-sheet-ms %.3f\n", worst.ms);
    std::printf("bare-loop-ms %.3f\n", worstBare);
    return 0;
}
