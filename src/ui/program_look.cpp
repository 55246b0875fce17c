#include "ui/program_look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "sheet/card_sheet.h"
#include "ui/program_style.h"

namespace {

// Qt's Russian texts keep "OK" in Latin letters; a Russian window says «ОК».
class RussianOk : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(sourceText, "OK") == 0)
            return QStringLiteral("ОК");
        return {};
    }
};

// The program speaks Russian, Qt's standard buttons and dialogs too, whatever
// the locale. The translators live as long as the application.
void InstallRussianQtTexts() {
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    QApplication::installTranslator(new RussianOk(qApp));  // asked before Qt's own
}

}  // namespace

QFont ProgramFont(Face face, int pixelSize, bool bold) {
    QFont font(face == Face::Serif ? SheetFont().family() : QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont MessageFont() {
    return ProgramFont(Face::Sans, 16);  // as the main window's command buttons
}

void ApplyProgramLook() {
    InstallRussianQtTexts();
    QApplication::setStyle(new ProgramStyle);
    // Qt's default font is smaller than every text of the program's windows.
    QApplication::setFont(MessageFont(), "QMessageBox");
}
