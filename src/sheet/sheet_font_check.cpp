#include "sheet/sheet_font_check.h"

#include <QCoreApplication>
#include <QFontInfo>

#include "sheet/card_sheet.h"

using namespace Qt::StringLiterals;

namespace {

// Messages, in the language the program speaks.
struct Message {
    Q_DECLARE_TR_FUNCTIONS(SheetFont)
};

}  // namespace

QString MissingSheetFontMessage() {
    const QString family = QFontInfo(SheetFont()).family();
    if (family == u"Liberation Serif"_s || family == u"Times New Roman"_s) return {};
    return Message::tr(
        "Нет шрифта Liberation Serif, которым печатаются карточки: без него тексты листа "
        "вышли бы другой ширины или не вышли бы вовсе. Установите пакет fonts-liberation2 "
        "(sudo apt install fonts-liberation2).");
}
