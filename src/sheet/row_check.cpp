#include "sheet/row_check.h"
#include "sheet/running_number.h"

#include <cstdint>
#include <string>

#include "generator/equation.h"
#include "generator/texts.h"

using namespace Qt::StringLiterals;

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Mismatch(const char* key, const QString& expected) {
    return u"текст «%1» не соответствует коэффициентам: должно быть «%2»"_s.arg(QLatin1String(key),
                                                                                expected);
}

}  // namespace

QString RowTextCheck::Check(const RowRecord& row) {
    if (row.a == 0) return u"коэффициент «a» равен нулю"_s;
    const std::int64_t d = std::int64_t{row.b} * row.b - std::int64_t{row.a} * 4 * row.c;
    if (d <= 0)
        return u"у уравнения нет двух различных действительных корней (D = %1)"_s.arg(
            RunningNumber(d));

    // The roots as the filling computes them, so that the texts compare
    // with what it writes, to the last digit.
    Equation equation;
    equation.A = row.a;
    equation.B = row.b;
    equation.C = row.c;
    equation.D = static_cast<double>(d);
    equation.ComputeRoots();
    if (!equation.RootsAcceptable()) return u"корни уравнения — не целые числа и не половины"_s;

    if (const QString lead = FromUtf8(FormatATerm(row.a)); row.lead != lead)
        return Mismatch("lead", lead);
    if (const QString tail = FromUtf8(FormatBTerm(row.b) + FormatCTerm(row.c)); row.tail != tail)
        return Mismatch("tail", tail);

    const auto answer = [&](QChar separator) {
        return FromUtf8(
            FormatAnswer(equation.D, equation.X1, equation.X2, QString(separator).toStdString()));
    };
    const QString withPoint = answer(u'.');
    const QString withComma = answer(u',');
    if (withPoint == withComma) {  // whole roots: no separator to tell
        if (row.answer != withPoint) return Mismatch("answer", withPoint);
        return {};
    }
    const QChar used = row.answer == withPoint   ? QChar(u'.')
                       : row.answer == withComma ? QChar(u',')
                                                 : QChar();
    if (used.isNull()) {
        if (separator_.isNull()) return Mismatch("answer", withPoint) + u" (или то же с запятой)"_s;
        return Mismatch("answer", answer(separator_));
    }
    if (!separator_.isNull() && used != separator_)
        return u"в ответе десятичный разделитель «%1», а в строках выше «%2»; в файле листа он "
               "один"_s.arg(used, separator_);
    separator_ = used;
    return {};
}
