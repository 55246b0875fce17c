#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "sheet/fill.h"
#include "sheet/pdf_export.h"

// One sheet filled with the defaults: texts and label widths included.
static void BM_FillCardSheet(benchmark::State& state) {
    CardSheet sheet;
    GeneratorSettings settings;
    DrawState draw;
    for (auto _ : state) {
        FillCardSheet(sheet, settings, draw, ",");
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_FillCardSheet)->Unit(benchmark::kMicrosecond);

// A class set: 100 sheets as 100 pages of one PDF.
static void BM_Export100SheetsToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.pdf"));
    for (auto _ : state) {
        CardSheet sheet;
        GeneratorSettings settings;
        DrawState draw;
        SheetPdfWriter writer(path);
        QString error;
        if (!writer.Open(&error)) state.SkipWithError("cannot write the PDF");
        for (int k = 0; k < 100; ++k) {
            FillCardSheet(sheet, settings, draw, ",");
            writer.AddPage(sheet);
        }
        if (!writer.Finish(&error)) state.SkipWithError("cannot finish the PDF");
    }
}
BENCHMARK(BM_Export100SheetsToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
