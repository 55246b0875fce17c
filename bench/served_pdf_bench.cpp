#include <benchmark/benchmark.h>

#include <functional>

#include "server/render_pool.h"
#include "server/set_files.h"

namespace {

// A 4-sheet set no request asked before, as bench/web/run.sh asks them.
ClassSetRequest FreshSet(int number) {
    ClassSetRequest request;
    request.sheets = 4;
    request.choices.setNumber = number;
    return request;
}

// The job on a render thread of the server's pool, as a request runs it.
void OnThePool(RenderPool& pool, const std::function<void()>& job) {
    if (pool.Run(job, RenderPool::Clock::now() + std::chrono::seconds(10)) !=
        RenderPool::Outcome::Done)
        std::abort();
}

}  // namespace

// The set drawn and its PDF made, a new set each time.
static void BM_FreshPdfOfFourSheets(benchmark::State& state) {
    RenderPool pool(1, 0);
    int number = 100000;
    for (auto _ : state)
        OnThePool(pool,
                  [&] { benchmark::DoNotOptimize(ServedPdf(*ServedSet(FreshSet(++number)))); });
}
BENCHMARK(BM_FreshPdfOfFourSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);

// The same on a thread that keeps no shapes, each set's pages shaping their
// texts anew: what the pool's threads took before they kept them.
static void BM_FreshPdfOfFourSheetsShapedAnew(benchmark::State& state) {
    int number = 100000;
    for (auto _ : state) benchmark::DoNotOptimize(ServedPdf(*ServedSet(FreshSet(++number))));
}
BENCHMARK(BM_FreshPdfOfFourSheetsShapedAnew)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.5);

// The set drawn alone.
static void BM_FreshSetOfFourSheets(benchmark::State& state) {
    RenderPool pool(1, 0);
    int number = 100000;
    for (auto _ : state)
        OnThePool(pool, [&] { benchmark::DoNotOptimize(ServedSet(FreshSet(++number))); });
}
BENCHMARK(BM_FreshSetOfFourSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);

// One set's PDF made again and again: what no shaping, only the PDF engine
// and its font's embedding, takes.
static void BM_SamePdfOfFourSheets(benchmark::State& state) {
    RenderPool pool(1, 0);
    const ClassSet set = *ServedSet(FreshSet(5));
    for (auto _ : state) OnThePool(pool, [&] { benchmark::DoNotOptimize(ServedPdf(set)); });
}
BENCHMARK(BM_SamePdfOfFourSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
