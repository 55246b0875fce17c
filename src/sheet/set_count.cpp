#include "sheet/set_count.h"

#include <QCoreApplication>
#include <QStringList>

#include "generator/no_repeat.h"
#include "sheet/empty_pool_message.h"
#include "sheet/kind_name.h"

namespace {

// The count line is the set dialog's, in its catalog's words.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SetDialog)
};

// Each target of kind Roots, as the count line names it.
constexpr const char* kTargetNames[] = {QT_TRANSLATE_NOOP("SetDialog", "два корня"),
                                        QT_TRANSLATE_NOOP("SetDialog", "один корень"),
                                        QT_TRANSLATE_NOOP("SetDialog", "нет корней")};

// Qt counts in int: the widest ranges admit far fewer equations than it holds.
int Count(std::int64_t n) {
    return static_cast<int>(n);
}

// What the count line calls what the ranges give: equations, or tasks.
struct CountWords {
    const char* different;
    const char* fewerThanRows;
    const char* repeatedLater;
};

constexpr CountWords kEquationWords{
    QT_TRANSLATE_N_NOOP("SetDialog", "%n разных уравнений"),
    QT_TRANSLATE_NOOP("SetDialog",
                      "%1: меньше, чем строк на листе, уравнения повторятся и на одном листе."),
    QT_TRANSLATE_N_NOOP("SetDialog",
                        "%1: без повторов хватит на %n листов, дальше уравнения повторятся, но "
                        "не на одном листе.")};
constexpr CountWords kTaskWords{
    QT_TRANSLATE_N_NOOP("SetDialog", "%n разных заданий"),
    QT_TRANSLATE_NOOP("SetDialog",
                      "%1: меньше, чем строк на листе, задания повторятся и на одном листе."),
    QT_TRANSLATE_N_NOOP("SetDialog",
                        "%1: без повторов хватит на %n листов, дальше задания повторятся, но не "
                        "на одном листе.")};

const CountWords& WordsOf(RowForm form) {
    return form == RowForm::Tasks ? kTaskWords : kEquationWords;
}

QString Different(std::int64_t forms, RowForm form = RowForm::Equations) {
    return Text::tr(WordsOf(form).different, nullptr, Count(forms));
}

}  // namespace

QString SetCountText(const KindPool& pool, int sheets, bool noRepeat) {
    if (pool.kind == EquationKind::All)
        return SetCountText(pool.admitted[0].equations, sheets, noRepeat);
    if (pool.kind != EquationKind::Roots)
        return Text::tr("«%1»: %2")
            .arg(KindWindowName(pool.kind), SetCountText(pool.admitted[0].equations, sheets,
                                                         noRepeat, NamesOf(pool.kind).form));
    // Each target takes about a third of the rows, and keeps its own list.
    const std::int64_t share = (std::int64_t{sheets} * kRowsOnSheet + 2) / 3;
    QStringList counts;
    QStringList repeat;
    for (std::size_t t = 0; t < pool.admitted.size(); ++t) {
        const std::int64_t forms = pool.admitted[t].equations;
        const QString name = Text::tr(kTargetNames[t]);
        counts << Text::tr("%1 — %2").arg(name, Different(forms));
        if (forms < share) repeat << name;
    }
    const QString kind = KindWindowName(pool.kind);
    const QString all = counts.join(Text::tr(", "));
    if (!noRepeat)
        return Text::tr("«%1»: %2; повторы возможны, и на одном листе тоже.").arg(kind, all);
    if (repeat.isEmpty())
        return Text::tr("«%1»: %2; в этом комплекте ни одно не повторится.").arg(kind, all);
    return Text::tr("«%1»: %2; без повторов хватит не всем строкам: повторятся «%3».")
        .arg(kind, all, repeat.join(Text::tr("», «")));
}

QString SetCountText(std::int64_t forms, int sheets, bool noRepeat, RowForm form) {
    if (forms == 0) return Text::tr("При этих диапазонах нет ни одного уравнения.");
    const CountWords& words = WordsOf(form);
    const QString equations = Text::tr(words.different, nullptr, Count(forms));
    if (!noRepeat) return Text::tr("%1; повторы возможны, и на одном листе тоже.").arg(equations);
    if (forms < kRowsOnSheet) return Text::tr(words.fewerThanRows).arg(equations);
    const std::int64_t enough = forms / kRowsOnSheet;
    if (enough >= sheets)
        return Text::tr(
                   "%1: без повторов хватит на %n листов, в этом комплекте ни одно не повторится.",
                   nullptr, Count(enough))
            .arg(equations);
    return Text::tr(words.repeatedLater, nullptr, Count(enough)).arg(equations);
}

QString SetCountLine(std::span<const KindPool> pools, int sheets, bool noRepeat) {
    if (pools.size() == 1) return SetCountLine(pools.front(), sheets, noRepeat);
    for (const KindPool& pool : pools)
        if (const std::optional<RowRule> empty = pool.EmptyRule()) return EmptyPoolSentence(*empty);
    QStringList counts;
    QStringList repeat;
    constexpr std::size_t kRowsOnCard = 5;
    for (std::size_t k = 0; k < pools.size(); ++k) {
        // Rows k, k + n, … of every card; Roots shares its rows between its targets.
        const auto rowsOnCard =
            static_cast<std::int64_t>((kRowsOnCard - k + pools.size() - 1) / pools.size());
        const std::int64_t rows = std::int64_t{sheets} * 4 * rowsOnCard;
        const std::int64_t share =
            (rows + static_cast<std::int64_t>(pools[k].admitted.size()) - 1) /
            static_cast<std::int64_t>(pools[k].admitted.size());
        std::int64_t forms = 0;
        bool enough = true;
        for (const Admitted& admitted : pools[k].admitted) {
            forms += admitted.equations;
            enough = enough && admitted.equations >= share;
        }
        const QString name = KindWindowName(pools[k].kind);
        counts << Text::tr("«%1» — %2").arg(name, Different(forms, NamesOf(pools[k].kind).form));
        if (!enough) repeat << name;
    }
    const QString all = counts.join(Text::tr(", "));
    if (!noRepeat)
        return Text::tr("По очереди: %1; повторы возможны, и на одном листе тоже.").arg(all);
    if (repeat.isEmpty())
        return Text::tr("По очереди: %1; в этом комплекте ни одно не повторится.").arg(all);
    return Text::tr("По очереди: %1; без повторов хватит не всем строкам: повторятся «%2».")
        .arg(all, repeat.join(Text::tr("», «")));
}

QString SetCountLine(const KindPool& pool, int sheets, bool noRepeat) {
    const std::optional<RowRule> empty = pool.EmptyRule();
    if (!empty) return SetCountText(pool, sheets, noRepeat);
    if (pool.kind == EquationKind::All) return SetCountText(0, sheets, noRepeat);
    return EmptyPoolSentence(*empty);
}
