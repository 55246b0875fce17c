#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "floor_pages.h"
#include "os/export_output.h"
#include "sheet/card_sheet.h"
#include "sheet/fill.h"
#include "sheet/pdf_export.h"
#include "sheet/renderer.h"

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

// A class set: 100 sheets as 100 pages of one PDF.
static void BM_Export100SheetsToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.pdf"));
    for (auto _ : state) {
        CardSheet sheet;
        GeneratorSettings settings;
        DrawState draw;
        ExportOutput output(path);
        QString error;
        if (!output.Open(&error)) state.SkipWithError("cannot write the PDF");
        SheetPdfWriter writer(output.Device());
        for (int k = 0; k < 100; ++k) {
            sheet.Show(*FillSheet(settings, draw, ","));
            writer.AddPage(sheet.Orientation(),
                           [&sheet](QPainter& painter, const QPaintDevice& device) {
                               PaintPage(painter, device, sheet);
                           });
        }
        writer.Finish();
        if (!output.Finish(&error)) state.SkipWithError("cannot finish the PDF");
    }
}
BENCHMARK(BM_Export100SheetsToPdf)->Unit(benchmark::kMillisecond);

// Its floor: the same number of pages, texts and lines through QPdfWriter alone.
static void BM_Floor100PagesToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state)
        if (!WriteFloorPdf(path, 100)) state.SkipWithError("cannot write the PDF");
}
BENCHMARK(BM_Floor100PagesToPdf)->Unit(benchmark::kMillisecond);
