#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

// The floor's window: four push buttons with the captions of the real
// window, so that the same glyphs are loaded, and nothing else. It takes the
// main window's restored place and size: where no window manager maximises
// either window, both then hold as many pixels.
inline void BuildBareWindow(QWidget& window) {
    window.setGeometry(204, 119, 696, 480);
    const char* const captions[] = {"Создать карточки", "Напечатать карточки", "Настройки",
                                    "Выход"};
    int x = 8;
    for (const char* caption : captions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), &window);
        button->setGeometry(x, 8, 160, 32);
        x += 168;
    }
}
