#include "ui/program_look.h"

#include <QApplication>
#include <QFont>

#include "ui/program_style.h"

QFont MessageFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(16);  // as the main window's command buttons
    return font;
}

void ApplyProgramLook() {
    // fontconfig maps Times New Roman to Liberation Serif but knows no MS Sans Serif,
    // for which it would pick a much wider face.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setStyle(new TProgramStyle);
    // Qt's default font is smaller than every text of the program's windows.
    QApplication::setFont(MessageFont(), "QMessageBox");
}
