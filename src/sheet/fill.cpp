#include "sheet/fill.h"

#include "generator/texts.h"

namespace {

// Draws the row's equation and writes its lead and tail. Kind All draws as
// the main window always has: triples until D > 0 and A != 0, then the root
// test, every attempt writing its texts, of which only the accepted stay.
// The other kinds reject too many attempts to write each.
Triple DrawRow(CardSheet& sheet, const RowSlot& slot, RowRule rule,
               const GeneratorSettings& settings, DrawState& draw, NoRepeatRule* noRepeat) {
    const auto refused = [&](const Triple& t) {
        return noRepeat != nullptr && !noRepeat->Take(t.A, t.B, t.C, rule);
    };
    Triple t{};
    if (rule.kind == EquationKind::All) {
        Equation& e = draw.equation;
        do {
            e.DrawCoefficients(settings, draw.random);
            sheet.SetText(slot.lead, draw.texts.Lead(e.A));
            sheet.SetText(slot.tail, draw.texts.Tail(e.B, e.C));
            e.ComputeRoots();
            t = {e.A, e.B, e.C};
        } while (!e.RootsAcceptable() || refused(t));
        return t;
    }
    do t = DrawAdmitted(rule, settings, draw.random);
    while (refused(t));
    sheet.SetText(slot.lead, draw.texts.Lead(t.A));
    sheet.SetText(slot.tail, draw.texts.Tail(t.B, t.C));
    return t;
}

}  // namespace

const KindPool& PoolOf(const GeneratorSettings& settings, EquationKind kind, DrawState& draw) {
    GeneratorSettings bounds = settings;
    bounds.CardCounter = 0;
    if (!draw.pool || draw.pool->bounds != bounds || draw.pool->pool.kind != kind)
        draw.pool = DrawState::PoolCount{bounds, CountKind(bounds, kind)};
    return draw.pool->pool;
}

QString TermTexts::Lead(std::int32_t a) {
    if (!Cached(a)) return QString::fromStdString(FormatATerm(a));
    QString& text = leads_[static_cast<std::size_t>(a - kFirst)];
    if (text.isNull()) text = QString::fromStdString(FormatATerm(a));
    return text;
}

QString TermTexts::Tail(std::int32_t b, std::int32_t c) {
    if (!Cached(b) || !Cached(c)) return QString::fromStdString(TailText(b, c));
    QString& text = tails_[static_cast<std::size_t>((b - kFirst) * kCount + (c - kFirst))];
    if (text.isNull()) text = QString::fromStdString(TailText(b, c));
    return text;
}

bool FillCardSheet(CardSheet& sheet, GeneratorSettings& settings, DrawState& draw,
                   std::string_view decimalSeparator, NoRepeatRule* noRepeat, EquationKind kind) {
    if (PoolOf(settings, kind, draw).EmptyRule()) return false;
    if (noRepeat != nullptr && noRepeat->Kind() != kind) return false;

    const auto& cards = CardSlots();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const int number = settings.TakeCardNumber();
        const QString text = QString::number(number);
        sheet.SetText(cards[k].number, text);
        sheet.SetText(cards[k].answerNumber, text);
        sheet.SetCardNumber(static_cast<int>(k), number);
    }

    if (noRepeat != nullptr) noRepeat->StartSheet();
    for (std::size_t k = 0; k < cards.size(); ++k)
        for (std::size_t r = 0; r < cards[k].rows.size(); ++r) {
            const RowSlot& slot = cards[k].rows[r];
            const RowRule rule = DrawRowRule(kind, draw.random);
            if (noRepeat != nullptr) noRepeat->BeforeRow(rule);
            const Triple t = DrawRow(sheet, slot, rule, settings, draw, noRepeat);
            sheet.SetText(slot.answer, QString::fromStdString(
                                           AnswerText(kind, t.A, t.B, t.C, decimalSeparator)));
            sheet.SetRowCoefficients(static_cast<int>(k), static_cast<int>(r), t.A, t.B, t.C);
        }
    return true;
}
