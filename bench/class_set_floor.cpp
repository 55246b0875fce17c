// The floor of a class set as a process of its own: 100 pages written by
// QPdfWriter alone (see floor_pages.h) to the file named by the argument.
#include <QGuiApplication>

#include <cstdio>

#include "floor_pages.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: class_set_floor FILE.pdf\n", stderr);
        return 2;
    }
    // As the program's export does: no window system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return WriteFloorPdf(QString::fromLocal8Bit(argv[1]), 100) ? 0 : 1;
}
