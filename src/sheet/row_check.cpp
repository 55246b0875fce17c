#include "sheet/row_check.h"
#include "sheet/number_text.h"

#include <algorithm>
#include <cstdint>

#include "generator/equation.h"
#include "generator/pool.h"
#include "generator/texts.h"

using namespace Qt::StringLiterals;

namespace {

QString Mismatch(const char* key, const QString& expected) {
    return u"текст «%1» не соответствует коэффициентам: должно быть «%2»"_s.arg(QLatin1String(key),
                                                                                expected);
}

}  // namespace

QString RowTextCheck::Inadmissible(const RowRecord& row, EquationKind kind) {
    if (row.a == 0) return u"коэффициент «a» равен нулю"_s;
    if (kind != EquationKind::All) {
        const auto rules = RulesOf(kind);
        if (std::none_of(rules.begin(), rules.end(),
                         [&](RowRule rule) { return Admits(rule, row.a, row.b, row.c); }))
            return u"уравнение не подходит к виду «%1»"_s.arg(
                QString::fromUtf8(NamesOf(kind).window));
        return {};
    }
    if (const std::int64_t d = Discriminant(row.a, row.b, row.c); d <= 0)
        return u"у уравнения нет двух различных действительных корней (D = %1)"_s.arg(
            NumberWithTrueMinus(d));
    if (!TripleAcceptable(row.a, row.b, row.c))
        return u"корни уравнения — не целые числа и не половины"_s;
    return {};
}

QString RowTextCheck::Check(const RowRecord& row, EquationKind kind) {
    if (const QString wrong = Inadmissible(row, kind); !wrong.isEmpty()) return wrong;

    const RowTexts point = RowTextsOf(kind, row.a, row.b, row.c, ".");
    if (const QString lead = QString::fromStdString(point.lead); row.lead != lead)
        return Mismatch("lead", lead);
    if (const QString tail = QString::fromStdString(point.tail); row.tail != tail)
        return Mismatch("tail", tail);

    const QString withPoint = QString::fromStdString(point.answer);
    const QString withComma = QString::fromStdString(AnswerText(kind, row.a, row.b, row.c, ","));
    if (withPoint == withComma) {  // whole roots: no separator to tell
        if (row.answer != withPoint) return Mismatch("answer", withPoint);
        return {};
    }
    const QChar used = row.answer == withPoint   ? QChar(u'.')
                       : row.answer == withComma ? QChar(u',')
                                                 : QChar();
    if (used.isNull()) {
        if (separator_.isNull()) return Mismatch("answer", withPoint) + u" (или то же с запятой)"_s;
        return Mismatch("answer", separator_ == u'.' ? withPoint : withComma);
    }
    if (!separator_.isNull() && used != separator_)
        return u"в ответе десятичный разделитель «%1», а в строках выше «%2»; в файле листа он "
               "один"_s.arg(used, separator_);
    separator_ = used;
    return {};
}
