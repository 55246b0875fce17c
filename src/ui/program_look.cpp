/*
 * Sets the application's texts, style and message-box font in one call, and builds the fonts for
 * its windows. Sizes are in pixels, so they do not follow the screen's DPI.
 */
#include "ui/program_look.h"

#include <QApplication>
#include <QFont>

#include "sheet/card_sheet.h"
#include "ui/program_language.h"
#include "ui/program_style.h"

namespace {

const QString kSans = QStringLiteral("Liberation Sans");

QFont SizedFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

// The serif family is read from SheetFont(), so the windows follow the sheet's face.
QFont ProgramFont(Face face, int pixelSize, bool bold) {
    return SizedFont(face == Face::Serif ? SheetFont().family() : kSans, pixelSize, bold);
}

QFont ProgramFontByName(Face face, int pixelSize, bool bold) {
    return SizedFont(face == Face::Serif ? QStringLiteral("Times New Roman") : kSans, pixelSize,
                     bold);
}

QFont MessageFont() {
    return ProgramFont(Face::Sans, 16);  // as the main window's command buttons
}

void ApplyProgramLook(Language language) {
    InstallProgramTexts(language);
    InstallQtTexts(language);
    // The application takes ownership of the style.
    QApplication::setStyle(new ProgramStyle);
    // Qt's default font is smaller than every text of the program's windows.
    QApplication::setFont(MessageFont(), "QMessageBox");
}
