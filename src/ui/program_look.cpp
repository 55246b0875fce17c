#include "ui/program_look.h"

#include <QApplication>
#include <QFont>

#include "sheet/card_sheet.h"
#include "ui/program_language.h"
#include "ui/program_style.h"

QFont ProgramFont(Face face, int pixelSize, bool bold) {
    QFont font(face == Face::Serif ? SheetFont().family() : QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont MessageFont() {
    return ProgramFont(Face::Sans, 16);  // as the main window's command buttons
}

void ApplyProgramLook(Language language) {
    InstallProgramTexts(language);
    InstallQtTexts(language);
    QApplication::setStyle(new ProgramStyle);
    // Qt's default font is smaller than every text of the program's windows.
    QApplication::setFont(MessageFont(), "QMessageBox");
}
