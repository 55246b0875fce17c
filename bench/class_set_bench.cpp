// The class set in process: where the time of a 100-sheet PDF goes, a
// 30-sheet set with separate answers shown in the preview, and a
// 1000-sheet set without repeats from the widest ranges.
#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "class_set_pages.h"
#include "generator/equation.h"
#include "generator/no_repeat.h"
#include "generator/normal_form.h"
#include "session/session.h"
#include "sheet/class_set.h"
#include "sheet/page_painter.h"
#include "ui/preview_window.h"

namespace {

// Answers with a point, as the command line writes them under the C locale
// and the PDF floor's pages hold them.
ClassSet Make(int sheets, SetChoices choices = {}, GeneratorSettings settings = {}) {
    return *MakeClassSet({settings, sheets, choices}, ".");
}

GeneratorSettings Widest() {
    GeneratorSettings s;
    s.AMin = s.BMin = s.CMin = settings_limits::kLowerMin;
    s.AMax = s.BMax = s.CMax = settings_limits::kUpperMax;
    return s;
}

}  // namespace

// 1. The fill: drawing 100 sheets and keeping their records.
static void BM_SetFill100(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Make(100));
}
BENCHMARK(BM_SetFill100)->Unit(benchmark::kMillisecond);

// 2. The measuring: showing each sheet and measuring every label's box.
static void BM_SetMeasure100(benchmark::State& state) {
    const ClassSet set = Make(100);
    for (auto _ : state) {
        CardSheet sheet;
        for (const SheetRecord& record : set.sheets) {
            sheet.Show(record);
            for (int i = 0; i < static_cast<int>(SheetLayout().size()); ++i)
                benchmark::DoNotOptimize(sheet.Box(i));
        }
    }
}
BENCHMARK(BM_SetMeasure100)->Unit(benchmark::kMillisecond);

// 3. The PDF engine: the set's pages painted into a PDF in memory, no file.
static void BM_SetPdfInMemory100(benchmark::State& state) {
    const ClassSet set = Make(100);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        PagePainter pages(set, PageOrientation::Portrait);
        QPainter painter(&writer);
        for (int k = 0; k < pages.Count(); ++k) {
            if (k > 0) writer.newPage();
            pages.Paint(painter, writer, k);
        }
        painter.end();
        benchmark::DoNotOptimize(buffer.size());
    }
}
BENCHMARK(BM_SetPdfInMemory100)->Unit(benchmark::kMillisecond);

// 4. All of it to a file, as the export writes it: the final sync included.
static void BM_SetPdfFile100(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.pdf"));
    for (auto _ : state) {
        QString error;
        if (!WritePagesPdf(path, Make(100), PageOrientation::Portrait, &error))
            state.SkipWithError("cannot write the PDF");
    }
}
BENCHMARK(BM_SetPdfFile100)->Unit(benchmark::kMillisecond);

// Its floor: the same pages' drawing calls through QPdfWriter alone.
static void BM_SetPdfFloor100(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state)
        if (!WriteRecordedPdf(path, kClassSetPages)) state.SkipWithError("cannot write the PDF");
}
BENCHMARK(BM_SetPdfFloor100)->Unit(benchmark::kMillisecond);

// A 30-sheet set with separate answers, from "ОК" to its 39 pages in the
// preview; two sets in turn, as pages shown again unchanged are not painted anew.
static void BM_PreviewSet30Separate(benchmark::State& state) {
    QPrinter printer(QPrinter::HighResolution);
    PreviewPrinter::PreparePrinter(printer);
    Session session(",");
    PreviewWindow preview(printer, session);
    preview.show();
    QApplication::processEvents();
    std::int32_t set = 0;
    for (auto _ : state) {
        set = 1 - set;
        session.ShowClassSet({{}, 30, {.setNumber = set, .answers = AnswerPlacement::Separate}});
        QApplication::processEvents();
    }
    preview.close();
}
BENCHMARK(BM_PreviewSet30Separate)->Unit(benchmark::kMillisecond);

// 1000 sheets without repeats from the widest ranges: the whole set, and
// its slowest row through the same draw and rule as the filling.
static void BM_Set1000NoRepeatWidest(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double slowestRow = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Make(1000, {.noRepeat = true}, Widest()));
        state.PauseTiming();
        const GeneratorSettings settings = Widest();
        RandomSource random;
        Equation e;
        NoRepeatRule rule(CountNormalForms(settings));
        for (int k = 0; k < 1000; ++k) {
            rule.StartSheet();
            for (int r = 0; r < 20; ++r) {
                const auto start = Clock::now();
                rule.BeforeRow();
                do {
                    e.DrawCoefficients(settings, random);
                    e.ComputeRoots();
                } while (!e.RootsAcceptable() || !rule.Take(e.A, e.B, e.C));
                slowestRow = std::max(
                    slowestRow,
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            }
        }
        state.ResumeTiming();
    }
    state.counters["slowest_row_ms"] = slowestRow;
}
BENCHMARK(BM_Set1000NoRepeatWidest)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
