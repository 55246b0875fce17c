/*
 * Draws equations and turns them into the rows of a sheet's cards. For each row FillRows settles a
 * rule, draws until a triple is admitted and not refused as a repeat, and then makes the texts.
 * The draws share the one random source in DrawState, so their order is part of the result:
 * adding, dropping or moving one changes the sheets a seed gives. FillSheet turns away settings
 * that admit nothing before it calls FillRows, which does not check.
 */
#include "sheet/fill.h"

#include "generator/texts.h"
#include "sheet/answer_text.h"
#include "sheet/task_text.h"
#include "sheet/utf8.h"

namespace {

struct DrawnRow {
    Triple triple;
    TaskGiven given;
};

// Draws the row's equation. Kind All draws as the main window always has:
// triples until D > 0 and A != 0, then the root test; the other kinds take
// the first triple their row's rule admits, and a kind of tasks then draws
// what its task gives.
DrawnRow DrawRow(RowRule rule, const GeneratorSettings& settings, DrawState& draw,
                 NoRepeatRule* noRepeat) {
    TaskGiven given;
    // Draws what the task gives anew for each triple offered, even without a no-repeat rule. A
    // refused triple's values are overwritten on the next round, so given ends up belonging to the
    // triple returned.
    const auto refused = [&](const Triple& t) {
        given = DrawTaskGiven(rule.kind, t.B, t.C, draw.random);
        return noRepeat != nullptr &&
               !noRepeat->Take(t.A, t.B, t.C, rule, TaskVariant(rule.kind, t.B, t.C, given));
    };
    Triple t{};
    if (rule.kind == EquationKind::All) {
        Equation& e = draw.equation;
        do {
            e.DrawCoefficients(settings, draw.random);
            e.ComputeRoots();
            t = {e.A, e.B, e.C};
        } while (!e.RootsAcceptable() || refused(t));
        return {t, given};
    }
    do t = DrawAdmitted(rule, settings, draw.random);
    while (refused(t));
    return {t, given};
}

RowRecord RowOf(EquationKind kind, const DrawnRow& drawn, DrawState& draw,
                std::string_view decimalSeparator, Language language, ExamAnswer exam) {
    const Triple& t = drawn.triple;
    if (AsksTasks(kind)) return TaskRow(kind, t.B, t.C, drawn.given, language);
    RowRecord row{
        t.A,
        t.B,
        t.C,
        draw.texts.Lead(t.A),
        draw.texts.Tail(t.B, t.C),
        exam == ExamAnswer::None
            ? AnswerText(kind, t.A, t.B, t.C, decimalSeparator, language)
            : FromUtf8(DecimalText(ExamValue(exam, t.A, t.B, t.C), decimalSeparator, "-")),
        {},
        {},
        {}};
    // Only this kind draws again after its triple, so the other kinds take nothing more from the
    // source here.
    if (kind == EquationKind::Nonstandard) row.printed = DrawPrinted(t.A, t.B, t.C, draw.random);
    return row;
}

}  // namespace

const KindPool& PoolOf(const GeneratorSettings& settings, EquationKind kind, DrawState& draw) {
    GeneratorSettings bounds = settings;
    // The counter moves on with every sheet but is no bound; left in, it would force a new count
    // each time.
    bounds.CardCounter = 0;
    if (!draw.pool || draw.pool->bounds != bounds || draw.pool->pool.kind != kind)
        draw.pool = DrawState::PoolCount{bounds, CountKind(bounds, kind)};
    // Refers into draw: a later call with other bounds or another kind replaces what it shows.
    return draw.pool->pool;
}

QString TermTexts::Lead(std::int32_t a) {
    if (!Cached(a)) return QString::fromStdString(FormatATerm(a));
    if (leads_.empty()) leads_.resize(kCount);
    QString& text = leads_[static_cast<std::size_t>(a - kFirst)];
    // A null string marks a text not made yet.
    if (text.isNull()) text = QString::fromStdString(FormatATerm(a));
    return text;
}

QString TermTexts::Tail(std::int32_t b, std::int32_t c) {
    if (!Cached(b) || !Cached(c)) return QString::fromStdString(TailText(b, c));
    if (tails_.empty()) tails_.resize(kCount * kCount);
    // A table laid flat, one row of kCount texts for each b: with values from -30 to 59, b = 0 and
    // c = 5 give 30 * 90 + 35 = 2735.
    QString& text = tails_[static_cast<std::size_t>((b - kFirst) * kCount + (c - kFirst))];
    if (text.isNull()) text = QString::fromStdString(TailText(b, c));
    return text;
}

std::optional<SheetRecord> FillSheet(GeneratorSettings& settings, DrawState& draw,
                                     std::string_view decimalSeparator, NoRepeatRule* noRepeat,
                                     EquationKind kind, Language language) {
    // Both refusals come before FillRows, so no card number is used up and the no-repeat rule is
    // not touched.
    if (PoolOf(settings, kind, draw).EmptyRule()) return std::nullopt;
    if (noRepeat != nullptr && noRepeat->Kind() != kind) return std::nullopt;
    const RowKind rows[] = {{kind, noRepeat}};
    return FillRows(settings, draw, decimalSeparator, rows, language);
}

SheetRecord FillRows(GeneratorSettings& settings, DrawState& draw,
                     std::string_view decimalSeparator, std::span<const RowKind> kinds,
                     Language language, ExamAnswer exam) {
    SheetRecord sheet;
    for (CardRecord& card : sheet.cards) card.number = settings.TakeCardNumber();
    for (const RowKind& rows : kinds)
        if (rows.noRepeat != nullptr) rows.noRepeat->StartSheet();
    for (CardRecord& card : sheet.cards)
        for (std::size_t r = 0; r < card.rows.size(); ++r) {
            RowRecord& row = card.rows[r];
            // The turn starts over on every card: two kinds over five rows go 0, 1, 0, 1, 0.
            const EquationKind kind = kinds[r % kinds.size()].kind;
            NoRepeatRule* noRepeat = kinds[r % kinds.size()].noRepeat;
            const RowRule rule = DrawRowRule(kind, draw.random);
            // The rule must hear which row is coming before DrawRow offers it a triple.
            if (noRepeat != nullptr) noRepeat->BeforeRow(rule);
            row = RowOf(kind, DrawRow(rule, settings, draw, noRepeat), draw, decimalSeparator,
                        language, exam);
        }
    return sheet;
}
