/*
 * Gives a translated message when Qt would draw the sheets in a face other than the two accepted
 * ones, and an empty string otherwise.
 */
#include "sheet/sheet_font_check.h"

#include <QFontInfo>

#include "sheet/card_sheet.h"
#include "sheet/page_text.h"

using namespace Qt::StringLiterals;

QString MissingSheetFontMessage(Language language) {
    // QFontInfo tells the face Qt matched; the QFont itself would still name the requested family
    // after a substitution.
    const QString family = QFontInfo(SheetFont()).family();
    if (family == u"Liberation Serif"_s || family == u"Times New Roman"_s) return {};
    return PageText(
        language, "SheetFont",
        QT_TRANSLATE_NOOP("SheetFont",
                          "Нет шрифта Liberation Serif, которым печатаются карточки: без него "
                          "тексты листа вышли бы другой ширины или не вышли бы вовсе. Установите "
                          "пакет fonts-liberation2 (sudo apt install fonts-liberation2)."));
}
