#include "sheet/empty_pool_message.h"

#include <QStringList>

#include <algorithm>

#include "generator/empty_cause.h"
#include "generator/pool.h"
#include "sheet/kind_name.h"
#include "sheet/number_text.h"

using namespace Qt::StringLiterals;

namespace {

// Which equations there are none of.
QString EquationsOf(RowRule rule) {
    if (rule.kind == EquationKind::All)
        return u"с двумя различными корнями, целыми или половинными"_s;
    const QString kind = u"вида «%1»"_s.arg(KindWindowName(rule.kind));
    if (rule.kind != EquationKind::Roots) return kind;
    switch (rule.target) {
        case RootCount::Two:
            return kind + u" с двумя корнями, целыми или половинными"_s;
        case RootCount::One:
            return kind + u" с одним корнем, целым или половинным"_s;
        case RootCount::None:
            break;
    }
    return kind + u" без действительных корней"_s;
}

QString NameOf(Coefficient k) {
    return QString(QLatin1Char("ABC"[static_cast<int>(k)]));
}

DrawRange RangeOf(const GeneratorSettings& s, Coefficient k) {
    switch (k) {
        case Coefficient::A:
            return DrawRangeOf(s.AMin, s.AMax);
        case Coefficient::B:
            return DrawRangeOf(s.BMin, s.BMax);
        case Coefficient::C:
            break;
    }
    return DrawRangeOf(s.CMin, s.CMax);
}

// "A всегда равен 0", "A берётся только от −7 до 0"
QString RangeStatement(const GeneratorSettings& s, Coefficient k) {
    const DrawRange r = RangeOf(s, k);
    if (r.first == r.last)
        return u"%1 всегда равен %2"_s.arg(NameOf(k), NumberWithTrueMinus(r.first));
    return u"%1 берётся только от %2 до %3"_s.arg(NameOf(k), NumberWithTrueMinus(r.first),
                                                  NumberWithTrueMinus(r.last));
}

// "A = 0", "A от −7 до 0", as said after «при».
QString RangeCondition(const GeneratorSettings& s, Coefficient k) {
    const DrawRange r = RangeOf(s, k);
    if (r.first == r.last) return u"%1 = %2"_s.arg(NameOf(k), NumberWithTrueMinus(r.first));
    return u"%1 от %2 до %3"_s.arg(NameOf(k), NumberWithTrueMinus(r.first),
                                   NumberWithTrueMinus(r.last));
}

// "A", "A и B", "A, B и C", with the last word given.
QString Listed(QStringList items, const QString& last) {
    const QString end = items.takeLast();
    return items.isEmpty() ? end : items.join(u", "_s) + u' ' + last + u' ' + end;
}

QString NeedText(Need need) {
    switch (need) {
        case Need::None:
            break;
        case Need::ANotZero:
            return u"A ≠ 0"_s;
        case Need::AIsOne:
            return u"A = 1"_s;
        case Need::BNotZero:
            return u"B ≠ 0"_s;
        case Need::CNotZero:
            return u"C ≠ 0"_s;
        case Need::BEvenNotZero:
            return u"B чётный и не равен 0"_s;
        case Need::OneOfBCZero:
            return u"ровно один из коэффициентов B и C равен 0"_s;
        case Need::ACPositive:
            return u"A·C > 0"_s;
    }
    return {};
}

// Why: what the ranges never give, or which ranges admit nothing however
// the others are set, or that only all three together do.
QString Cause(const GeneratorSettings& s, const EmptyCause& cause) {
    QStringList statements;
    QStringList conditions;
    QStringList others;
    for (const Coefficient k : {Coefficient::A, Coefficient::B, Coefficient::C}) {
        if (std::ranges::find(cause.coefficients, k) == cause.coefficients.end()) {
            others << NameOf(k);
            continue;
        }
        statements << RangeStatement(s, k);
        conditions << RangeCondition(s, k);
    }
    if (cause.need != Need::None)
        return u"%1, а у таких уравнений %2."_s.arg(statements.join(u", "_s), NeedText(cause.need));
    if (others.isEmpty())
        return u"Ни один из диапазонов сам по себе этому не причина: таких уравнений нет только "
               u"при %1 вместе."_s.arg(Listed(conditions, u"и"_s));
    return u"При %1 таких уравнений нет, как ни задать %2 %3."_s.arg(
        Listed(conditions, u"и"_s), others.size() == 1 ? u"диапазон"_s : u"диапазоны"_s,
        Listed(others, u"и"_s));
}

QStringList CoefficientNames(const EmptyCause& cause) {
    QStringList names;
    for (const Coefficient k : cause.coefficients) names << NameOf(k);
    return names;
}

// Where to change it in the window: the ranges named.
QString WindowChange(const EmptyCause& cause) {
    return u"Измените диапазон %1 в окне «Настройки»."_s.arg(
        Listed(CoefficientNames(cause), u"или"_s));
}

// Where to change it on the command line: the ranges named, by their options.
QString Change(const EmptyCause& cause) {
    QStringList options;
    for (const Coefficient k : cause.coefficients) {
        const QString lower = NameOf(k).toLower();
        options << u"--%1-lower"_s.arg(lower) << u"--%1-upper"_s.arg(lower);
    }
    return u"Измените диапазон %1 параметрами %2."_s.arg(Listed(CoefficientNames(cause), u"или"_s),
                                                         Listed(options, u"и"_s));
}

}  // namespace

QString EmptyPoolSentence(RowRule empty) {
    return u"При этих диапазонах коэффициентов нет ни одного уравнения %1."_s.arg(
        EquationsOf(empty));
}

QString EmptyPoolMessage(const GeneratorSettings& settings, RowRule empty) {
    const EmptyCause cause = EmptyCauseOf(settings, empty);
    return EmptyPoolSentence(empty) + u' ' + Cause(settings, cause) + u' ' + WindowChange(cause);
}

QString EmptyPoolOptionsMessage(const GeneratorSettings& settings, RowRule empty) {
    const EmptyCause cause = EmptyCauseOf(settings, empty);
    return EmptyPoolSentence(empty) + u' ' + Cause(settings, cause) + u' ' + Change(cause);
}
