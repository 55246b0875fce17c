/*
 * Turns a request into a whole set of sheets, together with the line that marks it. MakeClassSet
 * refuses first and draws afterwards: each kind is counted against the ranges, and only then does
 * one draw state, started from the set number, run through the sheets in order. The smaller
 * functions settle which kinds the rows take and what look those kinds need, with a non-empty mix
 * standing in for the single kind.
 */
#include "sheet/class_set.h"

#include "generator/pool.h"
#include "sheet/fill.h"
#include "sheet/kind_name.h"
#include "sheet/number_text.h"
#include "sheet/page_text.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString Text(Language language, const char* source) {
    return PageText(language, "Mark", source);
}

QString RangeText(char name, std::int32_t lower, std::int32_t upper, Language language) {
    // The mark prints the ends of the range that DrawRangeOf makes of the bounds, not the bounds
    // themselves.
    const DrawRange range = DrawRangeOf(lower, upper);
    return Text(language, QT_TRANSLATE_NOOP("Mark", "%1 от %2 до %3"))
        .arg(QString(QLatin1Char(name)), NumberWithTrueMinus(range.first),
             NumberWithTrueMinus(range.last));
}

}  // namespace

QString SetMark(const GeneratorSettings& settings, const SetChoices& choices, Language language) {
    // One arg call with several texts fills all the places in a single pass, so a percent sign
    // inside a filled-in text is not taken for another place.
    const QString mark =
        Text(language, QT_TRANSLATE_NOOP("Mark", "Комплект %1, %2; %3, %4, %5"))
            .arg(QString::number(choices.setNumber),
                 choices.noRepeat ? Text(language, QT_TRANSLATE_NOOP("Mark", "без повторов"))
                                  : Text(language, QT_TRANSLATE_NOOP("Mark", "повторы разрешены")),
                 RangeText('A', settings.AMin, settings.AMax, language),
                 RangeText('B', settings.BMin, settings.BMax, language),
                 RangeText('C', settings.CMin, settings.CMax, language));
    QString kind;
    if (!choices.mix.empty()) {
        // By their options as --kind takes them: the kinds' names in turn
        // would run off the page.
        QStringList options;
        for (const EquationKind k : choices.mix) options << OptionName(k);
        kind =
            Text(language, QT_TRANSLATE_NOOP("Mark", "; по очереди: %1")).arg(options.join(u","_s));
    } else if (choices.kind != EquationKind::All) {
        kind = Text(language, QT_TRANSLATE_NOOP("Mark", "; уравнения «%1»"))
                   .arg(KindName(choices.kind, language));
    }
    return mark + kind +
           (choices.nameLine ? Text(language, QT_TRANSLATE_NOOP("Mark", "; строка для фамилии"))
                             : QString());
}

QString OptionName(EquationKind kind) {
    // The size is passed along because a string_view need not end in a null character.
    const std::string_view option = NamesOf(kind).option;
    return QString::fromLatin1(option.data(), static_cast<qsizetype>(option.size()));
}

bool HasTasks(EquationKind kind, std::span<const EquationKind> mix) {
    return AsksTasks(kind) || std::ranges::any_of(mix, AsksTasks);
}

bool NeedsTextbookLook(EquationKind kind, std::span<const EquationKind> mix) {
    return kind == EquationKind::Nonstandard || HasTasks(kind, mix) ||
           std::ranges::find(mix, EquationKind::Nonstandard) != mix.end();
}

CardStyle StyleFor(EquationKind kind, std::span<const EquationKind> mix, CardStyle asked) {
    // The look is only ever raised to Textbook; the title, date and font size asked for pass
    // through unchanged.
    if (NeedsTextbookLook(kind, mix)) asked.look = CardLook::Textbook;
    return asked;
}

std::optional<EquationKind> NotExamAnswerable(std::span<const EquationKind> kinds) {
    const auto it = std::ranges::find_if(kinds, [](EquationKind k) { return !ExamAnswerable(k); });
    if (it == kinds.end()) return std::nullopt;
    return *it;
}

std::vector<EquationKind> KindsOf(const SetChoices& choices) {
    if (choices.mix.empty()) return {choices.kind};
    return choices.mix;
}

std::optional<ClassSet> MakeClassSet(const ClassSetRequest& request,
                                     std::string_view decimalSeparator) {
    // A copy, because filling takes card numbers from its counter and the request must stay as it
    // was.
    GeneratorSettings settings = request.settings;
    const SetChoices& choices = request.choices;
    const std::vector<EquationKind> kinds = KindsOf(choices);
    if (choices.exam != ExamAnswer::None && NotExamAnswerable(kinds)) return std::nullopt;
    DrawState draw;
    // The source is seeded once for the set, not once a sheet, so each sheet continues the draws
    // of the one before. A longer set therefore begins with the same sheets as a shorter one of
    // the same request.
    draw.random.Seed = static_cast<std::uint32_t>(choices.setNumber);
    // Each kind counted once for the whole set, and each with its own list.
    std::vector<NoRepeatRule> noRepeat;
    noRepeat.reserve(kinds.size());
    for (const EquationKind kind : kinds) {
        const KindPool pool = CountKind(settings, kind);
        // One kind that admits nothing refuses the whole set: FillRows would never find an
        // equation for its rows.
        if (pool.EmptyRule()) return std::nullopt;
        if (choices.noRepeat) noRepeat.emplace_back(pool);
    }
    // Pointers into noRepeat are taken only now that it has all its elements, since a vector that
    // grows may move them. It must outlive the filling below.
    std::vector<RowKind> rows;
    for (std::size_t k = 0; k < kinds.size(); ++k)
        rows.push_back({kinds[k], choices.noRepeat ? &noRepeat[k] : nullptr});

    ClassSet set;
    set.kind = choices.kind;
    set.mix = choices.mix;
    set.exam = choices.exam;
    set.answers = choices.answers;
    set.nameLine = choices.nameLine;
    set.style = StyleFor(choices.kind, choices.mix, choices.style);
    set.language = request.language;
    if (choices.Marked()) set.mark = SetMark(settings, choices, request.language);
    set.sheets.reserve(static_cast<std::size_t>(request.sheets));
    // The same settings, draw state and rules go into every call, so card numbers run on (after 1
    // to 4 come 5 to 8) and a no-repeat rule sees the whole set.
    for (int k = 0; k < request.sheets; ++k)
        set.sheets.push_back(
            FillRows(settings, draw, decimalSeparator, rows, request.language, choices.exam));
    return set;
}

// Takes the kinds in the order MakeClassSet does, so it names the first that stopped it. None here
// does not promise a set: a kind unfit for the exam's answer is refused there too and is not
// reported here.
std::optional<RowRule> EmptyRuleOf(const ClassSetRequest& request) {
    for (const EquationKind kind : KindsOf(request.choices))
        if (const std::optional<RowRule> empty = CountKind(request.settings, kind).EmptyRule())
            return empty;
    return std::nullopt;
}
