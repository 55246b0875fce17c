#include "sheet/textbook_text.h"

#include <QStringList>

#include "generator/printed_equation.h"
#include "generator/solution.h"
#include "sheet/utf8.h"

using namespace Qt::StringLiterals;

QString TextbookEquationText(const RowRecord& row) {
    if (row.printed) return FromUtf8(PrintedText(*row.printed));
    return FromUtf8(TextbookEquation(row.a, row.b, row.c));
}

QString TextbookAnswerText(const QString& answer) {
    QStringList words = answer.split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words) {
        word.replace(u'-', QChar(0x2212));
        if (word == u"x1"_s) word = u"x₁"_s;
        if (word == u"x2"_s) word = u"x₂"_s;
        if (word == u"D1"_s) word = u"D₁"_s;
    }
    return words.join(u' ');
}

QString TextbookAnswerBlank(EquationKind kind) {
    // How many roots is answered in words, or by the roots themselves.
    if (kind == EquationKind::Roots) return u"Ответ: ______________"_s;
    return u"x₁ = ______  x₂ = ______"_s;
}

QString TextbookTask(EquationKind kind) {
    if (kind == EquationKind::Roots) return u"Сколько корней имеет уравнение?"_s;
    if (kind == EquationKind::Nonstandard)
        return u"Приведите к виду ax² + bx + c = 0 и решите уравнения:"_s;
    return u"Решите уравнения:"_s;
}

QString TextbookTask(std::span<const EquationKind> kinds) {
    const QString first = TextbookTask(kinds.front());
    for (const EquationKind kind : kinds)
        if (TextbookTask(kind) != first) return TextbookTask(EquationKind::All);
    return first;
}

QString VariantText(int card) {
    return u"Вариант %1"_s.arg(card);
}
