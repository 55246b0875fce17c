/*
 * Shows the text of MissingSheetFontMessage in a modal box, which returns once the user closes it;
 * an empty text opens nothing.
 */
#include "app/sheet_font_warning.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "sheet/sheet_font_check.h"

void WarnOfMissingSheetFont(QWidget* window, Language language) {
    const QString missing = MissingSheetFontMessage(language);
    if (!missing.isEmpty())
        QMessageBox::warning(window, QCoreApplication::translate("SheetFontWarning", "Нет шрифта"),
                             missing);
}
