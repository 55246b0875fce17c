// The floor of the class set's PDF: QPdfWriter alone making the program's
// own drawing calls for `quadcards --pdf F --sheets 100` (recorded from its
// pages by the build, see class_set_calls.cpp) with the program's writer
// settings. It writes the program's bytes but the creation date, and does
// nothing else: no measuring, no checks, no temporary file, no sync, no
// widgets.
#include <QGuiApplication>

#include <cstdio>

#include "class_set_pages.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: pdf_floor FILE.pdf\n", stderr);
        return 2;
    }
    // As the program's export does: no window system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return WriteRecordedPdf(QString::fromLocal8Bit(argv[1]), kClassSetPages) ? 0 : 1;
}
