// The floor of start-up time and memory: Qt Widgets alone, a maximised
// window with four push buttons and nothing else, under the same probe.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "app/first_paint_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_window"));
    // The captions of the real window, so that the same glyphs are loaded.
    const char* const captions[] = {"Создать карточки", "Напечатать карточки", "Настройки",
                                    "Выход"};
    int x = 8;
    for (const char* caption : captions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), &window);
        button->setGeometry(x, 8, 160, 32);
        x += 168;
    }
    InstallFirstPaintProbe(&window);
    window.showMaximized();
    return app.exec();
}
