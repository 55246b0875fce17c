/*
 * Words the sentence that tells how far the different equations or tasks go in a set of sheets.
 * SetCountLine first answers for pools with an empty rule; the rest go to SetCountText or, with
 * several kinds, into one line built from each kind's share of the rows. The wording then depends
 * on whether repeats are allowed and, if not, whether the equations last for the whole set. Texts
 * are looked up through Words in the SetDialog context, so each must be marked for translation
 * under that name.
 */
#include "sheet/set_count.h"

#include <QCoreApplication>
#include <QStringList>

#include "generator/no_repeat.h"
#include "sheet/empty_pool_message.h"
#include "sheet/kind_name.h"
#include "sheet/page_text.h"

namespace {

// The count line is the set dialog's, in its catalog's words.
struct Words {
    Language language;
    QString operator()(const char* source) const { return PageText(language, "SetDialog", source); }
    // Qt counts in int: the widest ranges admit far fewer equations than it holds.
    QString operator()(const char* source, std::int64_t n) const {
        return PageText(language, "SetDialog", source, static_cast<int>(n));
    }
};

// Each target of kind Roots, as the count line names it.
constexpr const char* kTargetNames[] = {QT_TRANSLATE_NOOP("SetDialog", "два корня"),
                                        QT_TRANSLATE_NOOP("SetDialog", "один корень"),
                                        QT_TRANSLATE_NOOP("SetDialog", "нет корней")};

// What the count line calls what the ranges give: equations, or tasks.
struct CountWords {
    // Filled in two steps: different gives the phrase with the count, which then replaces %1 in
    // the other two. In repeatedLater %n is a number of sheets.
    const char* different;
    const char* fewerThanRows;
    const char* repeatedLater;
};

// The initializers are positional, so a new field of CountWords needs its text at the same place
// in both tables.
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

QString Different(const Words& say, std::int64_t forms, RowForm form = RowForm::Equations) {
    return say(WordsOf(form).different, forms);
}

}  // namespace

QString SetCountText(Language language, const KindPool& pool, int sheets, bool noRepeat) {
    if (pool.kind == EquationKind::All)
        return SetCountText(language, pool.admitted[0].equations, sheets, noRepeat);
    const Words say{language};
    const QString kind = KindName(pool.kind, language);
    if (pool.kind != EquationKind::Roots)
        return say(QT_TRANSLATE_NOOP("SetDialog", "«%1»: %2"))
            .arg(kind, SetCountText(language, pool.admitted[0].equations, sheets, noRepeat,
                                    NamesOf(pool.kind).form));
    // Each target takes about a third of the rows, and keeps its own list.
    const std::int64_t share = (std::int64_t{sheets} * kRowsOnSheet + 2) / 3;
    QStringList counts;
    QStringList repeat;
    // t also indexes kTargetNames, so a pool of kind Roots must hold its targets in that order and
    // no more than three.
    for (std::size_t t = 0; t < pool.admitted.size(); ++t) {
        const std::int64_t forms = pool.admitted[t].equations;
        const QString name = say(kTargetNames[t]);
        counts << say(QT_TRANSLATE_NOOP("SetDialog", "%1 — %2")).arg(name, Different(say, forms));
        // share is a third of the set's rows, rounded up: at 20 rows to a sheet, one sheet gives
        // (20 + 2) / 3 = 7. A target with 6 equations is named as repeating, one with 7 is not.
        if (forms < share) repeat << name;
    }
    const QString all = counts.join(say(QT_TRANSLATE_NOOP("SetDialog", ", ")));
    if (!noRepeat)
        return say(QT_TRANSLATE_NOOP("SetDialog",
                                     "«%1»: %2; повторы возможны, и на одном листе "
                                     "тоже."))
            .arg(kind, all);
    if (repeat.isEmpty())
        return say(QT_TRANSLATE_NOOP("SetDialog",
                                     "«%1»: %2; в этом комплекте ни одно не повторится."))
            .arg(kind, all);
    // The joiner closes one quotation and opens the next, while the sentence supplies the outer
    // marks: two names come out as «один корень», «нет корней».
    return say(QT_TRANSLATE_NOOP("SetDialog",
                                 "«%1»: %2; без повторов хватит не всем строкам: повторятся «%3»."))
        .arg(kind, all, repeat.join(say(QT_TRANSLATE_NOOP("SetDialog", "», «"))));
}

QString SetCountText(Language language, std::int64_t forms, int sheets, bool noRepeat,
                     RowForm form) {
    const Words say{language};
    // Zero is answered before noRepeat is looked at, since repeats mean nothing without equations.
    // SetCountLine passes 0 to get this very sentence.
    if (forms == 0)
        return say(QT_TRANSLATE_NOOP("SetDialog", "При этих диапазонах нет ни одного уравнения."));
    const CountWords& words = WordsOf(form);
    const QString equations = say(words.different, forms);
    if (!noRepeat)
        return say(QT_TRANSLATE_NOOP("SetDialog", "%1; повторы возможны, и на одном листе тоже."))
            .arg(equations);
    if (forms < kRowsOnSheet) return say(words.fewerThanRows).arg(equations);
    // Only whole sheets count: at 20 rows to a sheet, 131 equations give 131 / 20 = 6 and the 11
    // left over are ignored. Anything short of one sheet has returned above, so enough is at least
    // 1.
    const std::int64_t enough = forms / kRowsOnSheet;
    if (enough >= sheets)
        return say(QT_TRANSLATE_N_NOOP("SetDialog",
                                       "%1: без повторов хватит на %n листов, в этом комплекте ни "
                                       "одно не повторится."),
                   enough)
            .arg(equations);
    return say(words.repeatedLater, enough).arg(equations);
}

QString SetCountLine(Language language, std::span<const KindPool> pools, int sheets,
                     bool noRepeat) {
    if (pools.size() == 1) return SetCountLine(language, pools.front(), sheets, noRepeat);
    for (const KindPool& pool : pools)
        if (const std::optional<RowRule> empty = pool.EmptyRule())
            return EmptyPoolSentence(language, *empty);
    const Words say{language};
    QStringList counts;
    QStringList repeat;
    constexpr std::size_t kRowsOnCard = 5;
    for (std::size_t k = 0; k < pools.size(); ++k) {
        // Rows k, k + n, … of every card; Roots shares its rows between its targets.
        const auto rowsOnCard =
            static_cast<std::int64_t>((kRowsOnCard - k + pools.size() - 1) / pools.size());
        // Of 5 rows on a card two kinds get (5 + 1) / 2 = 3 and (4 + 1) / 2 = 2; three kinds get
        // 2, 2 and 1. k stays below pools.size(), which keeps the unsigned sum at 5 or more.
        const std::int64_t rows = std::int64_t{sheets} * 4 * rowsOnCard;
        // Rounded up over the pool's lists: 2 sheets with 3 such rows on a card make 24 rows, so
        // three targets need 8 equations each and a single list needs 24.
        const std::int64_t share =
            (rows + static_cast<std::int64_t>(pools[k].admitted.size()) - 1) /
            static_cast<std::int64_t>(pools[k].admitted.size());
        std::int64_t forms = 0;
        bool enough = true;
        for (const Admitted& admitted : pools[k].admitted) {
            forms += admitted.equations;
            // Each list must cover its own share: a surplus in one target cannot make up for a
            // shortage in another, though the line shows only their sum.
            enough = enough && admitted.equations >= share;
        }
        const QString name = KindName(pools[k].kind, language);
        counts << say(QT_TRANSLATE_NOOP("SetDialog", "«%1» — %2"))
                      .arg(name, Different(say, forms, NamesOf(pools[k].kind).form));
        if (!enough) repeat << name;
    }
    const QString all = counts.join(say(QT_TRANSLATE_NOOP("SetDialog", ", ")));
    if (!noRepeat)
        return say(QT_TRANSLATE_NOOP("SetDialog",
                                     "По очереди: %1; повторы возможны, и на одном листе тоже."))
            .arg(all);
    if (repeat.isEmpty())
        return say(QT_TRANSLATE_NOOP("SetDialog",
                                     "По очереди: %1; в этом комплекте ни одно не повторится."))
            .arg(all);
    return say(QT_TRANSLATE_NOOP(
                   "SetDialog",
                   "По очереди: %1; без повторов хватит не всем строкам: повторятся «%2»."))
        .arg(all, repeat.join(say(QT_TRANSLATE_NOOP("SetDialog", "», «"))));
}

QString SetCountLine(Language language, const KindPool& pool, int sheets, bool noRepeat) {
    const std::optional<RowRule> empty = pool.EmptyRule();
    if (!empty) return SetCountText(language, pool, sheets, noRepeat);
    // Kind All gets the general sentence for a count of 0 instead of one that names the empty
    // rule.
    if (pool.kind == EquationKind::All) return SetCountText(language, 0, sheets, noRepeat);
    return EmptyPoolSentence(language, *empty);
}
