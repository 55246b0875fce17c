#include "sheet/empty_pool_message.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "generator/empty_cause.h"
#include "generator/pool.h"
#include "sheet/kind_name.h"
#include "sheet/number_text.h"

using namespace Qt::StringLiterals;

namespace {

// Messages, in the language the program speaks.
struct Message {
    Q_DECLARE_TR_FUNCTIONS(EmptyPool)
};

// Which equations there are none of.
QString EquationsOf(RowRule rule) {
    if (rule.kind == EquationKind::All)
        return Message::tr("с двумя различными корнями, целыми или половинными");
    const QString kind = KindWindowName(rule.kind);
    if (rule.kind != EquationKind::Roots) return Message::tr("вида «%1»").arg(kind);
    switch (rule.target) {
        case RootCount::Two:
            return Message::tr("вида «%1» с двумя корнями, целыми или половинными").arg(kind);
        case RootCount::One:
            return Message::tr("вида «%1» с одним корнем, целым или половинным").arg(kind);
        case RootCount::None:
            break;
    }
    return Message::tr("вида «%1» без действительных корней").arg(kind);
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
        return Message::tr("%1 всегда равен %2").arg(NameOf(k), NumberWithTrueMinus(r.first));
    return Message::tr("%1 берётся только от %2 до %3")
        .arg(NameOf(k), NumberWithTrueMinus(r.first), NumberWithTrueMinus(r.last));
}

// "A = 0", "A от −7 до 0", as said after «при».
QString RangeCondition(const GeneratorSettings& s, Coefficient k) {
    const DrawRange r = RangeOf(s, k);
    if (r.first == r.last) return u"%1 = %2"_s.arg(NameOf(k), NumberWithTrueMinus(r.first));
    return Message::tr("%1 от %2 до %3")
        .arg(NameOf(k), NumberWithTrueMinus(r.first), NumberWithTrueMinus(r.last));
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
            return Message::tr("B чётный и не равен 0");
        case Need::OneOfBCZero:
            return Message::tr("ровно один из коэффициентов B и C равен 0");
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
        return Message::tr("%1, а у таких уравнений %2.")
            .arg(statements.join(u", "_s), NeedText(cause.need));
    if (others.isEmpty())
        return Message::tr(
                   "Ни один из диапазонов сам по себе этому не причина: таких уравнений нет только "
                   "при %1 вместе.")
            .arg(Listed(conditions, Message::tr("и")));
    return Message::tr("При %1 таких уравнений нет, как ни задать %2 %3.")
        .arg(Listed(conditions, Message::tr("и")),
             others.size() == 1 ? Message::tr("диапазон") : Message::tr("диапазоны"),
             Listed(others, Message::tr("и")));
}

QStringList CoefficientNames(const EmptyCause& cause) {
    QStringList names;
    for (const Coefficient k : cause.coefficients) names << NameOf(k);
    return names;
}

// Where to change it in the window: the ranges named.
QString WindowChange(const EmptyCause& cause) {
    return Message::tr("Измените диапазон %1 в окне «Настройки».")
        .arg(Listed(CoefficientNames(cause), Message::tr("или")));
}

// Where to change it on the command line: the ranges named, by their options.
QString Change(const EmptyCause& cause) {
    QStringList options;
    for (const Coefficient k : cause.coefficients) {
        const QString lower = NameOf(k).toLower();
        options << u"--%1-lower"_s.arg(lower) << u"--%1-upper"_s.arg(lower);
    }
    return Message::tr("Измените диапазон %1 параметрами %2.")
        .arg(Listed(CoefficientNames(cause), Message::tr("или")),
             Listed(options, Message::tr("и")));
}

}  // namespace

QString EmptyPoolSentence(RowRule empty) {
    return Message::tr("При этих диапазонах коэффициентов нет ни одного уравнения %1.")
        .arg(EquationsOf(empty));
}

QString EmptyPoolMessage(const GeneratorSettings& settings, RowRule empty) {
    const EmptyCause cause = EmptyCauseOf(settings, empty);
    return EmptyPoolSentence(empty) + u' ' + Cause(settings, cause) + u' ' + WindowChange(cause);
}

QString EmptyPoolOptionsMessage(const GeneratorSettings& settings, RowRule empty) {
    const EmptyCause cause = EmptyCauseOf(settings, empty);
    return EmptyPoolSentence(empty) + u' ' + Cause(settings, cause) + u' ' + Change(cause);
}
