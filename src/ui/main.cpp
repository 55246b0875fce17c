/*
 * Shows one empty maximised window and runs the event loop.
 */
#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[]) {
    // QApplication aborts the process when no platform plugin can start, so this test precedes it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("quadcards: нет графического дисплея (не заданы DISPLAY и WAYLAND_DISPLAY).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QWidget window;
    window.showMaximized();
    return app.exec();
}
