// The floor of start-up time and memory: Qt Widgets alone, a maximised
// window with four push buttons and nothing else, under the same probe.
#include <QApplication>
#include <QWidget>

#include "app/first_paint_probe.h"
#include "bare_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_window"));
    AddBareButtons(window);
    InstallFirstPaintProbe(&window);
    window.showMaximized();
    return app.exec();
}
