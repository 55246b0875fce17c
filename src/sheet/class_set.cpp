#include "sheet/class_set.h"

#include "generator/pool.h"
#include "sheet/fill.h"
#include "sheet/kind_name.h"
#include "sheet/number_text.h"
#include "sheet/page_text.h"

using namespace Qt::StringLiterals;

namespace {

QString Text(Language language, const char* source) {
    return PageText(language, "Mark", source);
}

QString RangeText(char name, std::int32_t lower, std::int32_t upper, Language language) {
    const DrawRange range = DrawRangeOf(lower, upper);
    return Text(language, QT_TRANSLATE_NOOP("Mark", "%1 от %2 до %3"))
        .arg(QString(QLatin1Char(name)), NumberWithTrueMinus(range.first),
             NumberWithTrueMinus(range.last));
}

}  // namespace

QString SetMark(const GeneratorSettings& settings, const SetChoices& choices, Language language) {
    const QString mark =
        Text(language, QT_TRANSLATE_NOOP("Mark", "Комплект %1, %2; %3, %4, %5"))
            .arg(QString::number(choices.setNumber),
                 choices.noRepeat ? Text(language, QT_TRANSLATE_NOOP("Mark", "без повторов"))
                                  : Text(language, QT_TRANSLATE_NOOP("Mark", "повторы разрешены")),
                 RangeText('A', settings.AMin, settings.AMax, language),
                 RangeText('B', settings.BMin, settings.BMax, language),
                 RangeText('C', settings.CMin, settings.CMax, language));
    const QString kind = choices.kind == EquationKind::All
                             ? QString()
                             : Text(language, QT_TRANSLATE_NOOP("Mark", "; уравнения «%1»"))
                                   .arg(KindName(choices.kind, language));
    return mark + kind +
           (choices.nameLine ? Text(language, QT_TRANSLATE_NOOP("Mark", "; строка для фамилии"))
                             : QString());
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
    set.style = StyleOfKind(kind, request.choices.style);
    set.language = request.language;
    if (request.choices.Marked()) set.mark = SetMark(settings, request.choices, request.language);
    set.sheets.reserve(static_cast<std::size_t>(request.sheets));
    for (int k = 0; k < request.sheets; ++k)
        set.sheets.push_back(*FillSheet(settings, draw, decimalSeparator,
                                        noRepeat ? &*noRepeat : nullptr, kind, request.language));
    return set;
}

std::optional<RowRule> EmptyRuleOf(const ClassSetRequest& request) {
    return CountKind(request.settings, request.choices.kind).EmptyRule();
}
