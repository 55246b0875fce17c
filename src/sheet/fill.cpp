#include "sheet/fill.h"
#include "sheet/running_number.h"

#include "generator/pool.h"
#include "generator/texts.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

std::int64_t PoolSize(const GeneratorSettings& settings, DrawState& draw) {
    GeneratorSettings bounds = settings;
    bounds.CardCounter = 0;
    if (!draw.pool || draw.pool->bounds != bounds)
        draw.pool = DrawState::PoolCount{bounds, CountAcceptable(bounds)};
    return draw.pool->size;
}

QString TermTexts::Lead(std::int32_t a) {
    if (!Cached(a)) return FromUtf8(FormatATerm(a));
    QString& text = leads_[static_cast<std::size_t>(a - kFirst)];
    if (text.isNull()) text = FromUtf8(FormatATerm(a));
    return text;
}

QString TermTexts::Tail(std::int32_t b, std::int32_t c) {
    if (!Cached(b) || !Cached(c)) return FromUtf8(FormatBTerm(b) + FormatCTerm(c));
    QString& text = tails_[static_cast<std::size_t>((b - kFirst) * kCount + (c - kFirst))];
    if (text.isNull()) text = FromUtf8(FormatBTerm(b) + FormatCTerm(c));
    return text;
}

bool FillCardSheet(CardSheet& sheet, GeneratorSettings& settings, DrawState& draw,
                   std::string_view decimalSeparator, NoRepeatRule* noRepeat) {
    if (PoolSize(settings, draw) == 0) return false;

    const auto& cards = CardSlots();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const int number = settings.TakeCardNumber();
        const QString text = QString::number(number);
        sheet.SetText(cards[k].number, text);
        sheet.SetText(cards[k].answerNumber, text);
        sheet.SetCardNumber(static_cast<int>(k), number);
    }

    if (noRepeat != nullptr) noRepeat->StartSheet();
    Equation& e = draw.equation;
    for (std::size_t k = 0; k < cards.size(); ++k)
        for (std::size_t r = 0; r < cards[k].rows.size(); ++r) {
            const RowSlot& slot = cards[k].rows[r];
            if (noRepeat != nullptr) noRepeat->BeforeRow();
            // Every attempt writes its texts; only the accepted one stays.
            do {
                e.DrawCoefficients(settings, draw.random);
                sheet.SetText(slot.lead, draw.texts.Lead(e.A));
                sheet.SetText(slot.tail, draw.texts.Tail(e.B, e.C));
                e.ComputeRoots();
            } while (!e.RootsAcceptable() ||
                     (noRepeat != nullptr && !noRepeat->Take(e.A, e.B, e.C)));
            sheet.SetText(slot.answer, FromUtf8(FormatAnswer(e.D, e.X1, e.X2, decimalSeparator)));
            sheet.SetRowCoefficients(static_cast<int>(k), static_cast<int>(r), e.A, e.B, e.C);
        }
    return true;
}

namespace {

// The first sentence says what is wrong, the second where to widen the ranges.
QString EmptyPoolText(const QString& widen) {
    return QStringLiteral(
               "При этих диапазонах коэффициентов нет ни одного уравнения с двумя различными "
               "корнями, целыми или половинными. Расширьте диапазоны %1.")
        .arg(widen);
}

}  // namespace

QString EmptyPoolMessage() {
    return EmptyPoolText(
        QStringLiteral("в окне «Настройки»: сделайте верхние настройки больше 0, а нижние — "
                       "меньше 0 (по умолчанию %1 и %2)")
            .arg(RunningNumber(GeneratorSettings::kDefaultLower))
            .arg(GeneratorSettings::kDefaultUpper));
}

QString EmptyPoolOptionsMessage() {
    // As typed on the command line: a plain hyphen for the minus.
    return EmptyPoolText(
        QStringLiteral("параметрами: сделайте --a-upper, --b-upper, --c-upper больше 0, а "
                       "--a-lower, --b-lower, --c-lower — меньше 0 (по умолчанию %1 и %2)")
            .arg(GeneratorSettings::kDefaultLower)
            .arg(GeneratorSettings::kDefaultUpper));
}
