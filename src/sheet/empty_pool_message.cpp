/*
 * Puts into words why settings admit no equation of a rule. A full message has three parts: which
 * equations are missing, which ranges cause it, and where to change them; the window's and the
 * command line's differ only in the last. EmptyCauseOf supplies the coefficients at fault and,
 * where there is one, the need they fail, and the helpers turn these into phrases. The language
 * travels with them in Words.
 */
#include "sheet/empty_pool_message.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "generator/empty_cause.h"
#include "generator/pool.h"
#include "sheet/kind_name.h"
#include "sheet/number_text.h"
#include "sheet/page_text.h"

using namespace Qt::StringLiterals;

namespace {

// The messages' words in the language asked for.
struct Words {
    Language language;
    // QT_TRANSLATE_NOOP at the calls only marks a text for the translators; the lookup happens
    // here. Both must name the same context, or the text would not be found.
    QString operator()(const char* source) const { return PageText(language, "EmptyPool", source); }
};

// Which equations there are none of.
QString EquationsOf(const Words& say, RowRule rule) {
    if (rule.kind == EquationKind::All)
        return say(
            QT_TRANSLATE_NOOP("EmptyPool", "с двумя различными корнями, целыми или половинными"));
    const QString kind = KindName(rule.kind, say.language);
    // The target matters for Roots alone, so for other kinds it is not looked at.
    if (rule.kind != EquationKind::Roots)
        return say(QT_TRANSLATE_NOOP("EmptyPool", "вида «%1»")).arg(kind);
    switch (rule.target) {
        case RootCount::Two:
            return say(QT_TRANSLATE_NOOP("EmptyPool",
                                         "вида «%1» с двумя корнями, целыми или половинными"))
                .arg(kind);
        case RootCount::One:
            return say(QT_TRANSLATE_NOOP("EmptyPool",
                                         "вида «%1» с одним корнем, целым или половинным"))
                .arg(kind);
        // Leaves the switch for the last return. As there is no default, a compiler can warn when
        // a new RootCount is not handled.
        case RootCount::None:
            break;
    }
    return say(QT_TRANSLATE_NOOP("EmptyPool", "вида «%1» без действительных корней")).arg(kind);
}

QString NameOf(Coefficient k) {
    // Relies on Coefficient numbering A, B and C as 0, 1 and 2.
    return QString(QLatin1Char("ABC"[static_cast<int>(k)]));
}

DrawRange RangeOf(const GeneratorSettings& s, Coefficient k) {
    switch (k) {
        case Coefficient::A:
            return DrawRangeOf(s.AMin, s.AMax);
        case Coefficient::B:
            return DrawRangeOf(s.BMin, s.BMax);
        case Coefficient::C:
            // C is answered after the switch, so that every path returns a range.
            break;
    }
    return DrawRangeOf(s.CMin, s.CMax);
}

// "A всегда равен 0", "A берётся только от −7 до 0"
QString RangeStatement(const Words& say, const GeneratorSettings& s, Coefficient k) {
    const DrawRange r = RangeOf(s, k);
    // A range of a single value reads as an equality, not as "from 3 to 3".
    if (r.first == r.last)
        return say(QT_TRANSLATE_NOOP("EmptyPool", "%1 всегда равен %2"))
            .arg(NameOf(k), NumberWithTrueMinus(r.first));
    return say(QT_TRANSLATE_NOOP("EmptyPool", "%1 берётся только от %2 до %3"))
        .arg(NameOf(k), NumberWithTrueMinus(r.first), NumberWithTrueMinus(r.last));
}

// "A = 0", "A от −7 до 0", as said after «при».
QString RangeCondition(const Words& say, const GeneratorSettings& s, Coefficient k) {
    const DrawRange r = RangeOf(s, k);
    if (r.first == r.last) return u"%1 = %2"_s.arg(NameOf(k), NumberWithTrueMinus(r.first));
    return say(QT_TRANSLATE_NOOP("EmptyPool", "%1 от %2 до %3"))
        .arg(NameOf(k), NumberWithTrueMinus(r.first), NumberWithTrueMinus(r.last));
}

// "A", "A и B", "A, B и C", with the last word given.
QString Listed(QStringList items, const QString& last) {
    // Needs at least one item, as takeLast may not be called on an empty list. For A, B, C and
    // "и", C is taken off, the rest join to "A, B", and the result is "A, B и C"; a single item
    // comes back alone.
    const QString end = items.takeLast();
    return items.isEmpty() ? end : items.join(u", "_s) + u' ' + last + u' ' + end;
}

QString NeedText(const Words& say, Need need) {
    switch (need) {
        case Need::None:
            // No need gives an empty text; Cause asks only when there is one.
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
            return say(QT_TRANSLATE_NOOP("EmptyPool", "B чётный и не равен 0"));
        case Need::OneOfBCZero:
            return say(QT_TRANSLATE_NOOP("EmptyPool", "ровно один из коэффициентов B и C равен 0"));
        case Need::ACPositive:
            return u"A·C > 0"_s;
    }
    return {};
}

// Why: what the ranges never give, or which ranges admit nothing however
// the others are set, or that only all three together do.
QString Cause(const Words& say, const GeneratorSettings& s, const EmptyCause& cause) {
    QStringList statements;
    QStringList conditions;
    QStringList others;
    // Goes through A, B, C in that order, whatever order the cause lists them in. Each lands
    // either in others or in both statements and conditions, which word the same range for two
    // kinds of sentence.
    for (const Coefficient k : {Coefficient::A, Coefficient::B, Coefficient::C}) {
        if (std::ranges::find(cause.coefficients, k) == cause.coefficients.end()) {
            others << NameOf(k);
            continue;
        }
        statements << RangeStatement(say, s, k);
        conditions << RangeCondition(say, s, k);
    }
    // A known need explains itself, so the other ranges are not mentioned: with A fixed at 0 and
    // the need ANotZero it reads "A всегда равен 0, а у таких уравнений A ≠ 0."
    if (cause.need != Need::None)
        return say(QT_TRANSLATE_NOOP("EmptyPool", "%1, а у таких уравнений %2."))
            .arg(statements.join(u", "_s), NeedText(say, cause.need));
    // All three coefficients are at fault together. This must come before the last return, which
    // lists the others and needs at least one.
    if (others.isEmpty())
        return say(QT_TRANSLATE_NOOP("EmptyPool",
                                     "Ни один из диапазонов сам по себе этому не причина: таких "
                                     "уравнений нет только "
                                     "при %1 вместе."))
            .arg(Listed(conditions, say(QT_TRANSLATE_NOOP("EmptyPool", "и"))));
    // With "A = 1" and "C от 5 до 9" as conditions and B left over, this reads "При A = 1 и C от 5
    // до 9 таких уравнений нет, как ни задать диапазон B."
    return say(QT_TRANSLATE_NOOP("EmptyPool", "При %1 таких уравнений нет, как ни задать %2 %3."))
        .arg(Listed(conditions, say(QT_TRANSLATE_NOOP("EmptyPool", "и"))),
             others.size() == 1 ? say(QT_TRANSLATE_NOOP("EmptyPool", "диапазон"))
                                : say(QT_TRANSLATE_NOOP("EmptyPool", "диапазоны")),
             Listed(others, say(QT_TRANSLATE_NOOP("EmptyPool", "и"))));
}

QStringList CoefficientNames(const EmptyCause& cause) {
    QStringList names;
    // Keeps the order of the cause, which must name at least one coefficient for Listed to work on
    // the result.
    for (const Coefficient k : cause.coefficients) names << NameOf(k);
    return names;
}

// Where to change it in the window: the ranges named.
QString WindowChange(const Words& say, const EmptyCause& cause) {
    return say(QT_TRANSLATE_NOOP("EmptyPool", "Измените диапазон %1 в окне «Настройки»."))
        .arg(Listed(CoefficientNames(cause), say(QT_TRANSLATE_NOOP("EmptyPool", "или"))));
}

// Where to change it on the command line: the ranges named, by their options.
QString Change(const Words& say, const EmptyCause& cause) {
    QStringList options;
    for (const Coefficient k : cause.coefficients) {
        const QString lower = NameOf(k).toLower();
        // Each coefficient adds two options, so A and C give "--a-lower, --a-upper, --c-lower и
        // --c-upper".
        options << u"--%1-lower"_s.arg(lower) << u"--%1-upper"_s.arg(lower);
    }
    return say(QT_TRANSLATE_NOOP("EmptyPool", "Измените диапазон %1 параметрами %2."))
        .arg(Listed(CoefficientNames(cause), say(QT_TRANSLATE_NOOP("EmptyPool", "или"))),
             Listed(options, say(QT_TRANSLATE_NOOP("EmptyPool", "и"))));
}

}  // namespace

QString EmptyPoolSentence(Language language, RowRule empty) {
    const Words say{language};
    return say(QT_TRANSLATE_NOOP("EmptyPool",
                                 "При этих диапазонах коэффициентов нет ни одного уравнения %1."))
        .arg(EquationsOf(say, empty));
}

QString EmptyPoolMessage(Language language, const GeneratorSettings& settings, RowRule empty) {
    const Words say{language};
    // Worked out once and handed to both parts, so the advice names the very ranges the reason
    // blames.
    const EmptyCause cause = EmptyCauseOf(settings, empty);
    return EmptyPoolSentence(language, empty) + u' ' + Cause(say, settings, cause) + u' ' +
           WindowChange(say, cause);
}

QString EmptyPoolOptionsMessage(Language language, const GeneratorSettings& settings,
                                RowRule empty) {
    const Words say{language};
    const EmptyCause cause = EmptyCauseOf(settings, empty);
    return EmptyPoolSentence(language, empty) + u' ' + Cause(say, settings, cause) + u' ' +
           Change(say, cause);
}
