// Writes the drawing calls of the pages that `quadcards --pdf F --sheets 100`
// writes under the C locale as C++, for the PDF floor (bench/pdf_floor).
// Run by the build, so that the floor follows the program's pages.
#include <QGuiApplication>

#include <cstdio>

#include "call_recorder.h"
#include "sheet/class_set.h"
#include "sheet/page_painter.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: class_set_calls OUT.cpp\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The C locale writes the answers with a point.
    const ClassSet set = *MakeClassSet({GeneratorSettings{}, 100, {}}, ".");
    PagePainter pages(set, PageOrientation::Portrait);
    CallRecorder recorder;
    for (int k = 0; k < pages.Count(); ++k)
        recorder.AddPage([&pages, k](QPainter& painter, const QPaintDevice& device) {
            pages.Paint(painter, device, k);
        });
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs(
        "// Made by bench/class_set_calls from the program's pages.\n"
        "#include \"class_set_pages.h\"\n\n",
        out);
    recorder.WriteCpp(out, "kClassSetPages");
    return std::fclose(out) == 0 ? 0 : 1;
}
