#include "sheet/class_set.h"

#include "generator/pool.h"
#include "sheet/fill.h"
#include "sheet/number_text.h"

using namespace Qt::StringLiterals;

namespace {

QString RangeText(char name, std::int32_t lower, std::int32_t upper) {
    const DrawRange range = DrawRangeOf(lower, upper);
    return u"%1 от %2 до %3"_s.arg(QString(QLatin1Char(name)), NumberWithTrueMinus(range.first),
                                   NumberWithTrueMinus(range.last));
}

}  // namespace

QString SetMark(const GeneratorSettings& settings, const SetChoices& choices) {
    const QString mark = u"Комплект %1, %2; %3, %4, %5"_s.arg(
        QString::number(choices.setNumber),
        choices.noRepeat ? u"без повторов"_s : u"повторы разрешены"_s,
        RangeText('A', settings.AMin, settings.AMax), RangeText('B', settings.BMin, settings.BMax),
        RangeText('C', settings.CMin, settings.CMax));
    const QString kind =
        choices.kind == EquationKind::All
            ? QString()
            : u"; уравнения «%1»"_s.arg(QString::fromUtf8(NamesOf(choices.kind).window));
    return mark + kind + (choices.nameLine ? u"; строка для фамилии"_s : QString());
}

bool NeedsTextbookLook(EquationKind kind) {
    return kind == EquationKind::Nonstandard;
}

CardStyle StyleFor(EquationKind kind, CardStyle asked) {
    if (NeedsTextbookLook(kind)) asked.look = CardLook::Textbook;
    return asked;
}

std::optional<ClassSet> MakeClassSet(const ClassSetRequest& request,
                                     std::string_view decimalSeparator) {
    GeneratorSettings settings = request.settings;
    const EquationKind kind = request.choices.kind;
    DrawState draw;
    draw.random.Seed = static_cast<std::uint32_t>(request.choices.setNumber);
    const KindPool& pool = PoolOf(settings, kind, draw);  // counted once for the whole set
    if (pool.EmptyRule()) return std::nullopt;
    std::optional<NoRepeatRule> noRepeat;
    if (request.choices.noRepeat) noRepeat.emplace(pool);

    ClassSet set;
    set.kind = kind;
    set.answers = request.choices.answers;
    set.nameLine = request.choices.nameLine;
    set.style = StyleFor(kind, request.choices.style);
    if (request.choices.Marked()) set.mark = SetMark(settings, request.choices);
    set.sheets.reserve(static_cast<std::size_t>(request.sheets));
    for (int k = 0; k < request.sheets; ++k)
        set.sheets.push_back(
            *FillSheet(settings, draw, decimalSeparator, noRepeat ? &*noRepeat : nullptr, kind));
    return set;
}

std::optional<RowRule> EmptyRuleOf(const ClassSetRequest& request) {
    return CountKind(request.settings, request.choices.kind).EmptyRule();
}
