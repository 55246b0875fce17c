#include "sheet/set_count.h"

#include <QStringList>

#include "generator/no_repeat.h"
#include "sheet/fill.h"
#include "sheet/russian_count.h"

using namespace Qt::StringLiterals;

namespace {

// Each target of kind Roots, as the count line names it.
constexpr const char16_t* kTargetNames[] = {u"два корня", u"один корень", u"нет корней"};

QString KindName(EquationKind kind) {
    return QString::fromUtf8(NamesOf(kind).window);
}

}  // namespace

QString SetCountText(const KindPool& pool, int sheets, bool noRepeat) {
    if (pool.kind == EquationKind::All)
        return SetCountText(pool.admitted[0].equations, sheets, noRepeat);
    if (pool.kind != EquationKind::Roots)
        return u"«%1»: "_s.arg(KindName(pool.kind)) +
               SetCountText(pool.admitted[0].equations, sheets, noRepeat);
    // Each target takes about a third of the rows, and keeps its own list.
    const std::int64_t share = (std::int64_t{sheets} * kRowsOnSheet + 2) / 3;
    QStringList counts;
    QStringList repeat;
    for (std::size_t t = 0; t < pool.admitted.size(); ++t) {
        const std::int64_t forms = pool.admitted[t].equations;
        const QString name = QString::fromUtf16(kTargetNames[t]);
        counts << u"%1 — %2"_s.arg(
            name, CountWithNoun(forms, u"разное уравнение"_s, u"разных уравнения"_s,
                                u"разных уравнений"_s));
        if (forms < share) repeat << name;
    }
    QString text = u"«%1»: "_s.arg(KindName(pool.kind)) + counts.join(u", "_s) + u"; "_s;
    if (!noRepeat) return text + u"повторы возможны, и на одном листе тоже."_s;
    if (repeat.isEmpty()) return text + u"в этом комплекте ни одно не повторится."_s;
    return text +
           u"без повторов хватит не всем строкам: повторятся «%1»."_s.arg(repeat.join(u"», «"_s));
}

QString SetCountText(std::int64_t forms, int sheets, bool noRepeat) {
    if (forms == 0) return u"При этих диапазонах нет ни одного уравнения."_s;
    const QString equations =
        CountWithNoun(forms, u"разное уравнение"_s, u"разных уравнения"_s, u"разных уравнений"_s);
    if (!noRepeat) return equations + u"; повторы возможны, и на одном листе тоже."_s;
    if (forms < kRowsOnSheet)
        return equations +
               u": меньше, чем строк на листе, уравнения повторятся и на одном листе."_s;
    const std::int64_t enough = forms / kRowsOnSheet;
    const QString lasts = equations + u": без повторов хватит на "_s +
                          CountWithNoun(enough, u"лист"_s, u"листа"_s, u"листов"_s);
    if (enough >= sheets) return lasts + u", в этом комплекте ни одно не повторится."_s;
    return lasts + u", дальше уравнения повторятся, но не на одном листе."_s;
}

QString EmptyPoolSentence(RowRule empty) {
    return EmptyPoolMessage(empty).section(u". "_s, 0, 0) + u'.';
}

QString SetCountLine(const KindPool& pool, int sheets, bool noRepeat) {
    const std::optional<RowRule> empty = pool.EmptyRule();
    if (!empty) return SetCountText(pool, sheets, noRepeat);
    if (pool.kind == EquationKind::All) return SetCountText(0, sheets, noRepeat);
    return EmptyPoolSentence(*empty);
}
