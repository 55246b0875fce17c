// The floor of start-up time and memory: Qt Widgets alone, a maximised
// window with four push buttons and nothing else.
#include <QApplication>
#include <QWidget>

#include "bare_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_window"));
    BuildBareWindow(window);
    window.showMaximized();
    return app.exec();
}
