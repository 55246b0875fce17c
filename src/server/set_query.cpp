/*
 * Reads a URL query into a SetQuery, or refuses it with a sentence in the language asked for, and
 * writes the canonical text that equal queries share. kParameters drives both ways: a row pairs a
 * name with the kind of value it takes and the means to store it and read it back. ParseSetQuery
 * splits the text, joins a form's kinds, has Take read each pair, then checks the rules between
 * parameters and lastly calls Canonical. The first fault found ends the reading. A parameter not
 * given keeps the default of SetQuery.
 */
#include "server/set_query.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "generator/kind.h"
#include "generator/settings.h"
#include "server/query_text.h"
#include "sheet/card_title.h"
#include "sheet/page_text.h"

using namespace Qt::StringLiterals;

namespace {

// The refusals' words in the language of the request.
QString Said(Language language, const char* source) {
    // The Russian source is the key within the "SetQuery" context; QT_TRANSLATE_NOOP at the
    // callers only marks a literal for the translation tools.
    return PageText(language, "SetQuery", source);
}

// How each kind of parameter reads its value: a flag, a number or a choice
// into a whole number, which the row's setter puts into the query; a text
// as it stands, through its own setter.
struct Flag {};
struct Integer {
    int min;
    int max;  // kServerSheets: the server's own limit
};
// Take hands the setter the index of the word, and CanonicalValue turns the getter's index back
// into the word, so the order of words is part of the meaning.
struct Choice {
    std::span<const char* const> words;  // the value is the word's place
    // A form's first choice («нет», «как в основном окне») sends an empty
    // value: none is made, and the default stands.
    bool emptyIsNone = false;
};
// Kinds by their command-line names, in turn: "complete,incomplete,roots".
struct KindList {};
// Take calls fault before set, and neither for an empty value, so set may rely on a text that
// fault let through.
struct Text {
    // Why the value cannot stand, as the end of a sentence; none when it can.
    std::optional<QString> (*fault)(const QString&, Language);
    void (*set)(SetQuery&, const QString&);
    QString (*get)(const SetQuery&);  // empty when not given
};

// Marks a maximum known only at run time: Take puts the maxSheets of ParseSetQuery in its place. A
// row therefore cannot use -1 as a true maximum.
constexpr int kServerSheets = -1;

// One row of kParameters. set and get stay null for the KindList and Text rows, which Take and
// CanonicalValue handle without them; a flag, number or choice row needs both.
struct Parameter {
    const char* name;
    std::variant<Flag, Integer, Choice, KindList, Text> value;
    void (*set)(SetQuery&, int) = nullptr;  // a flag, a number or a choice
    int (*get)(const SetQuery&) = nullptr;  // a choice not made: -1
    bool pageImageOnly = false;
};

using namespace settings_limits;

// Goes with kAnswerPlaces by index, so the two change together; the numeric values of
// AnswerPlacement play no part.
constexpr const char* kAnswerWords[] = {"beside", "separate", "solutions"};
// In the order of CardLook and CardFontSize.
constexpr const char* kLookWords[] = {"classic", "textbook"};
// The "font-size" row casts between index and enum directly, so a new word must stand at the place
// of its enum value.
constexpr const char* kFontSizeWords[] = {"normal", "large"};
// In the order of Language.
constexpr const char* kLanguageWords[] = {"ru", "en"};
constexpr AnswerPlacement kAnswerPlaces[] = {AnswerPlacement::Beside, AnswerPlacement::Separate,
                                             AnswerPlacement::Solutions};

// A date given as the sheet file writes it, and only so: one day has one text.
std::optional<QString> DateFault(const QString& text, Language language) {
    // The round trip does the work: 2026-02-30 gives no valid date, and a text that parses but is
    // printed back differently fails the comparison.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid() && date.toString(Qt::ISODate) == text) return std::nullopt;
    return Said(language, QT_TRANSLATE_NOOP("SetQuery", "нужна дата вида 2026-12-25, а не «%1»"))
        .arg(ShownValue(text));
}

// Expands at compile time to one option name for each index of kKindNames. data() drops the
// length, and the words are later read as C strings, so each option must end in a null character.
template <std::size_t... k>
constexpr std::array<const char*, sizeof...(k)> KindWords(std::index_sequence<k...>) {
    return {{kKindNames[k].option.data()...}};
}
constexpr auto kKindWords = KindWords(std::make_index_sequence<kKindNames.size()>());

// The same for the exam names; an index into the result is also an index into kExamNames, which
// the "exam" row relies on.
template <std::size_t... k>
constexpr std::array<const char*, sizeof...(k)> ExamWords(std::index_sequence<k...>) {
    return {{kExamNames[k].option.data()...}};
}
constexpr auto kExamWords = ExamWords(std::make_index_sequence<kExamNames.size()>());

// The inverse of the "exam" row's setter. An exam with no row in kExamNames gives -1, which
// CanonicalValue writes as an empty value.
int ExamPlace(ExamAnswer exam) {
    const auto named = std::ranges::find(kExamNames, exam, &ExamNames::exam);
    return named == kExamNames.end() ? -1 : static_cast<int>(named - kExamNames.begin());
}

// A coefficient's lower or upper setting, kept in the bound given.
using Bound = std::int32_t GeneratorSettings::*;
// The member pointer is a template argument, so each bound gets a plain function of its own that
// fits the set pointer of Parameter, which can hold no captured state.
template <Bound kBound>
constexpr void SetBound(SetQuery& query, int value) {
    query.request.settings.*kBound = value;
}
template <Bound kBound>
constexpr int GetBound(const SetQuery& query) {
    return query.request.settings.*kBound;
}
template <Bound kBound>
constexpr Parameter kLower(const char* name) {
    return {name, Integer{kLowerMin, kLowerMax}, SetBound<kBound>, GetBound<kBound>};
}
template <Bound kBound>
constexpr Parameter kUpper(const char* name) {
    return {name, Integer{kUpperMin, kUpperMax}, SetBound<kBound>, GetBound<kBound>};
}

// Every parameter once, in the order of the canonical text.
const Parameter kParameters[] = {
    {"sheets", Integer{1, kServerSheets},
     [](SetQuery& query, int sheets) { query.request.sheets = sheets; },
     [](const SetQuery& query) { return query.request.sheets; }},
    {"first-card", Integer{kFirstCardMin, kFirstCardMax},
     [](SetQuery& query, int first) { query.request.settings.CardCounter = first - 1; },
     [](const SetQuery& query) { return query.request.settings.CardCounter + 1; }},
    {"set", Integer{0, class_set_limits::kSetNumberMax},
     [](SetQuery& query, int number) { query.request.choices.setNumber = number; },
     [](const SetQuery& query) { return query.request.choices.setNumber; }},
    {"kind", KindList{}},
    {"no-repeat", Flag{}, [](SetQuery& query, int on) { query.request.choices.noRepeat = on != 0; },
     [](const SetQuery& query) { return int{query.request.choices.noRepeat}; }},
    {"answers", Choice{kAnswerWords},
     [](SetQuery& query, int place) {
         // place is an index Take found in kAnswerWords: "solutions" is 2 and gives
         // AnswerPlacement::Solutions.
         query.request.choices.answers = kAnswerPlaces[static_cast<std::size_t>(place)];
     },
     [](const SetQuery& query) {
         // The way back from placement to index. A placement missing from kAnswerPlaces would give
         // 3, one past the last word, so the table must hold every one in use.
         return static_cast<int>(std::ranges::find(kAnswerPlaces, query.request.choices.answers) -
                                 std::begin(kAnswerPlaces));
     }},
    {"exam", Choice{kExamWords, true},
     [](SetQuery& query, int place) {
         query.request.choices.exam = kExamNames[static_cast<std::size_t>(place)].exam;
     },
     [](const SetQuery& query) { return ExamPlace(query.request.choices.exam); }},
    {"name-line", Flag{}, [](SetQuery& query, int on) { query.request.choices.nameLine = on != 0; },
     [](const SetQuery& query) { return int{query.request.choices.nameLine}; }},
    {"look", Choice{kLookWords, true},
     [](SetQuery& query, int place) { query.request.choices.style.look = CardLook(place); },
     [](const SetQuery& query) { return static_cast<int>(query.request.choices.style.look); }},
    {"title",
     Text{TitleFault,
          [](SetQuery& query, const QString& title) { query.request.choices.style.title = title; },
          [](const SetQuery& query) { return query.request.choices.style.title; }}},
    {"date", Text{DateFault,
                  [](SetQuery& query, const QString& date) {
                      query.request.choices.style.date = QDate::fromString(date, Qt::ISODate);
                  },
                  [](const SetQuery& query) {
                      return query.request.choices.style.date.toString(Qt::ISODate);
                  }}},
    {"font-size", Choice{kFontSizeWords},
     [](SetQuery& query, int place) { query.request.choices.style.fontSize = CardFontSize(place); },
     [](const SetQuery& query) { return static_cast<int>(query.request.choices.style.fontSize); }},
    {"lang", Choice{kLanguageWords},
     [](SetQuery& query, int place) { query.request.language = Language(place); },
     [](const SetQuery& query) { return static_cast<int>(query.request.language); }},
    kLower<&GeneratorSettings::AMin>("a-lower"),
    kUpper<&GeneratorSettings::AMax>("a-upper"),
    kLower<&GeneratorSettings::BMin>("b-lower"),
    kUpper<&GeneratorSettings::BMax>("b-upper"),
    kLower<&GeneratorSettings::CMin>("c-lower"),
    kUpper<&GeneratorSettings::CMax>("c-upper"),
    {"dpi", Integer{query_limits::kDpiMin, query_limits::kDpiMax},
     [](SetQuery& query, int dpi) { query.dpi = dpi; },
     [](const SetQuery& query) { return query.dpi; }, true},
};

// Joins several lambdas into one callable, so that std::visit picks the one whose parameter is the
// row's alternative. A new alternative in Parameter::value without a lambda in Take fails to
// compile.
template <class... Visitor>
struct Overloaded : Visitor... {
    using Visitor::operator()...;
};
template <class... Visitor>
Overloaded(Visitor...) -> Overloaded<Visitor...>;

QString Name(const Parameter& parameter) {
    return QString::fromLatin1(parameter.name);
}

// "beside, separate или solutions"
QString Alternatives(std::span<const char* const> words, Language language) {
    // For one word there is no "или": takeLast leaves the list empty and the word stands alone.
    // words must not be empty, as takeLast needs an element.
    QStringList all;
    for (const char* word : words) all << QString::fromLatin1(word);
    const QString last = all.takeLast();
    return all.isEmpty() ? last
                         : Said(language, QT_TRANSLATE_NOOP("SetQuery", "%1 или %2"))
                               .arg(all.join(u", "_s), last);
}

// Why a list of kinds is refused, as the command line says it.
QString KindListRefusal(const Parameter& parameter, const KindListFault& fault, Language language) {
    const QString name = QString::fromUtf8(fault.name);
    switch (fault.cause) {
        case KindListFault::Cause::UnknownName:
            return Said(language,
                        QT_TRANSLATE_NOOP("SetQuery", "параметр «%1»: нужно %2, а не «%3»"))
                .arg(Name(parameter), Alternatives(kKindWords, language), ShownValue(name));
        case KindListFault::Cause::NamedTwice:
            return Said(language,
                        QT_TRANSLATE_NOOP("SetQuery", "параметр «%1»: вид «%2» назван дважды"))
                .arg(Name(parameter), ShownValue(name));
        case KindListFault::Cause::TooMany:
            break;
    }
    return Said(language, QT_TRANSLATE_NOOP("SetQuery",
                                            "параметр «%1»: по очереди на карточке не больше %2 "
                                            "видов"))
        .arg(Name(parameter))
        .arg(kMaxMixedKinds);
}

// Puts the value into the query as the parameter reads it, or says why it
// is refused. An empty text is one not given, as a form sends a field left
// empty.
std::optional<QString> Take(const Parameter& parameter, const QString& value, int maxSheets,
                            Language language, SetQuery& read) {
    const auto number = [&](int taken) -> std::optional<QString> {
        parameter.set(read, taken);
        return std::nullopt;
    };
    return std::visit(
        Overloaded{
            [&](const Flag&) -> std::optional<QString> {
                // A bare "no-repeat" arrives with an empty value and counts as on; "on" is what a
                // browser sends for a ticked box without a value of its own.
                if (value.isEmpty() || value == u"1"_s || value == u"on"_s) return number(1);
                if (value == u"0"_s) return number(0);
                return Said(language, QT_TRANSLATE_NOOP("SetQuery",
                                                        "параметр «%1»: нужно 1 или 0, а не «%2»"))
                    .arg(Name(parameter), ShownValue(value));
            },
            [&](const Integer& integer) -> std::optional<QString> {
                const int max = integer.max == kServerSheets ? maxSheets : integer.max;
                bool ok = false;
                // ok turns false for text that is no number and for a number too large for int,
                // and both get the same refusal as one out of range.
                const int taken = value.toInt(&ok);
                if (ok && taken >= integer.min && taken <= max) return number(taken);
                // The outside text goes in last: a "%1" in it then meets no later arg call that
                // could fill it.
                return Said(language,
                            QT_TRANSLATE_NOOP("SetQuery",
                                              "параметр «%1»: нужно целое число от %2 до %3, а не "
                                              "«%4»"))
                    .arg(Name(parameter))
                    .arg(integer.min)
                    .arg(max)
                    .arg(ShownValue(value));
            },
            [&](const Choice& choice) -> std::optional<QString> {
                // A choice without emptyIsNone refuses an empty value, because none of its words
                // matches it.
                if (value.isEmpty() && choice.emptyIsNone) return std::nullopt;
                const auto chosen = std::ranges::find_if(choice.words, [&](const char* word) {
                    return value == QLatin1StringView(word);
                });
                if (chosen != choice.words.end())
                    return number(static_cast<int>(chosen - choice.words.begin()));
                return Said(language,
                            QT_TRANSLATE_NOOP("SetQuery", "параметр «%1»: нужно %2, а не «%3»"))
                    .arg(Name(parameter), Alternatives(choice.words, language), ShownValue(value));
            },
            [&](const KindList&) -> std::optional<QString> {
                // The text is never empty when ParseSetQuery calls: JoinFormKinds has filled or
                // refused an empty first kind, and a second kind is refused as given twice.
                const std::string list = value.toStdString();
                auto kinds = ReadKindList(list);
                if (const auto* fault = std::get_if<KindListFault>(&kinds))
                    return KindListRefusal(parameter, *fault, language);
                SetChoices& choices = read.request.choices;
                // kind is the first of the list, and mix is filled only for two or more:
                // "complete,roots" sets kind to complete and mix to both, while "complete" leaves
                // mix as it was. kind is copied before the list is moved away.
                choices.kind = std::get<std::vector<EquationKind>>(kinds).front();
                if (std::get<std::vector<EquationKind>>(kinds).size() > 1)
                    choices.mix = std::get<std::vector<EquationKind>>(std::move(kinds));
                return std::nullopt;
            },
            [&](const Text& text) -> std::optional<QString> {
                if (value.isEmpty()) return std::nullopt;
                if (const std::optional<QString> fault = text.fault(value, language))
                    return Said(language, QT_TRANSLATE_NOOP("SetQuery", "параметр «%1»: %2"))
                        .arg(Name(parameter), *fault);
                text.set(read, value);
                return std::nullopt;
            },
        },
        parameter.value);
}

// A value as the canonical text writes it: a text with every byte but
// letters, digits and "-._~" escaped, so that one text has one spelling.
// A choice not made has none.
std::string CanonicalValue(const Parameter& parameter, const SetQuery& query) {
    // A space becomes %20, not "+", and SplitQuery reads it back as the same text.
    if (const auto* text = std::get_if<Text>(&parameter.value))
        return QUrl::toPercentEncoding(text->get(query)).toStdString();
    if (std::holds_alternative<KindList>(parameter.value)) {
        std::string list;
        for (const EquationKind kind : KindsOf(query.request.choices)) {
            if (!list.empty()) list += ',';
            list += NamesOf(kind).option;
        }
        return list;
    }
    const int value = parameter.get(query);
    if (const auto* choice = std::get_if<Choice>(&parameter.value))
        return value < 0 ? std::string() : choice->words[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

std::string Canonical(const SetQuery& query) {
    // Values are compared in written form, so a parameter given with its default leaves no trace,
    // and a query of defaults alone gives an empty text. The order is that of kParameters, not of
    // the request: a query with dpi before sheets comes out with sheets first.
    const SetQuery defaults;
    std::string text;
    for (const Parameter& parameter : kParameters) {
        const std::string value = CanonicalValue(parameter, query);
        if (value == CanonicalValue(parameter, defaults)) continue;
        if (!text.empty()) text += '&';
        text += parameter.name;
        text += '=';
        text += value;
    }
    return text;
}

// The first parameter given that only the textbook look prints, if any.
std::optional<QString> TextbookOnly(const CardStyle& style) {
    // Under the textbook look nothing needs refusing. Otherwise the order of the tests settles
    // which name is reported when several are given: title, then date, then font-size.
    if (style.look == CardLook::Textbook) return std::nullopt;
    if (!style.title.isEmpty()) return u"title"_s;
    if (style.date.isValid()) return u"date"_s;
    if (style.fontSize != CardFontSize::Normal) return u"font-size"_s;
    return std::nullopt;
}

QString FaultText(const QueryTextFault& fault, Language language) {
    switch (fault.reason) {
        case QueryTextFault::Reason::BrokenEscape:
            break;
        case QueryTextFault::Reason::NotUtf8:
            return Said(language, QT_TRANSLATE_NOOP("SetQuery",
                                                    "неверная запись в запросе: «%1» (не текст "
                                                    "UTF-8)"))
                .arg(fault.piece);
    }
    return Said(language, QT_TRANSLATE_NOOP("SetQuery",
                                            "неверная запись в запросе: «%1» (после «%» нужны две "
                                            "шестнадцатеричные цифры)"))
        .arg(fault.piece);
}

// The form's «смешанные» sends an empty kind, then one kind for each box
// ticked: taken as the one list a link writes. Why the boxes cannot make a
// mix, if they cannot; nothing is changed where the first kind is not empty.
std::optional<QString> JoinFormKinds(std::vector<QueryPair>& pairs, Language language) {
    const auto isKind = [](const QueryPair& pair) { return pair.name == u"kind"_s; };
    const auto first = std::ranges::find_if(pairs, isKind);
    // Only an empty first kind marks the form's mix. With "kind=complete&kind=roots" the pairs
    // stay as they are, and ParseSetQuery refuses the second as given twice.
    if (first == pairs.end() || !first->value.isEmpty()) return std::nullopt;
    QStringList ticked;
    for (auto pair = std::next(first); pair != pairs.end(); ++pair)
        if (isKind(*pair)) ticked << pair->value;
    // Too few is decided here; too many is left to ReadKindList, whose fault KindListRefusal puts
    // into words.
    if (ticked.size() < 2)
        return Said(language, QT_TRANSLATE_NOOP("SetQuery",
                                                "параметр «kind»: для смешанных карточек нужно "
                                                "отметить от 2 до %1 видов: строки карточки берут "
                                                "их по очереди"))
            .arg(kMaxMixedKinds);
    // "kind=&kind=complete&kind=roots" becomes one pair with the value "complete,roots", in the
    // place of the first.
    first->value = ticked.join(u',');
    // The search starts after first, which would otherwise be removed with the rest.
    pairs.erase(std::remove_if(std::next(first), pairs.end(), isKind), pairs.end());
    return std::nullopt;
}

}  // namespace

// The steps depend on each other. The form's kinds are joined before the loop, where a repeated
// name is refused; the rules between parameters come after it, since parameters may arrive in any
// order; the canonical text is written last, from the finished choices.
std::variant<SetQuery, QueryRefusal> ParseSetQuery(std::string_view query, QueryUse use,
                                                   int maxSheets, Language language) {
    auto split = SplitQuery(query);
    if (auto* fault = std::get_if<QueryTextFault>(&split))
        return QueryRefusal{FaultText(*fault, language)};
    auto& pairs = std::get<std::vector<QueryPair>>(split);
    if (const std::optional<QString> refusal = JoinFormKinds(pairs, language))
        return QueryRefusal{*refusal};
    SetQuery read;
    std::vector<const Parameter*> given;
    for (const QueryPair& pair : pairs) {
        const auto* parameter = std::ranges::find_if(kParameters, [&](const Parameter& p) {
            return pair.name == QLatin1StringView(p.name);
        });
        if (parameter == std::end(kParameters))
            return QueryRefusal{
                Said(language, QT_TRANSLATE_NOOP("SetQuery", "неизвестный параметр «%1»"))
                    .arg(ShownValue(pair.name))};
        // The use is checked before the value, so "dpi" outside a page image is refused even when
        // it is empty or out of range.
        if (parameter->pageImageOnly && use != QueryUse::PageImage)
            return QueryRefusal{
                Said(language, QT_TRANSLATE_NOOP("SetQuery",
                                                 "параметр «%1» действует только для "
                                                 "изображения страницы"))
                    .arg(Name(*parameter))};
        // Given twice is refused even with equal values or an empty one: "title=&title=a" stops at
        // the second pair.
        if (std::ranges::find(given, parameter) != given.end())
            return QueryRefusal{
                Said(language, QT_TRANSLATE_NOOP("SetQuery", "параметр «%1» задан дважды"))
                    .arg(Name(*parameter))};
        given.push_back(parameter);
        if (const std::optional<QString> refusal =
                Take(*parameter, pair.value, maxSheets, language, read))
            return QueryRefusal{*refusal};
    }
    SetChoices& choices = read.request.choices;
    const std::vector<EquationKind> kinds = KindsOf(choices);
    // NotExamAnswerable names the kind that stands in the way, and AsksTasks picks which of two
    // reasons is given for it.
    if (choices.exam != ExamAnswer::None)
        if (const std::optional<EquationKind> kind = NotExamAnswerable(kinds))
            return QueryRefusal{
                (AsksTasks(*kind)
                     ? Said(language, QT_TRANSLATE_NOOP("SetQuery",
                                                        "«exam» не сочетается с «kind=%1»: у "
                                                        "заданий по теореме Виета свои ответы, "
                                                        "ответить одним числом нельзя"))
                     : Said(language, QT_TRANSLATE_NOOP("SetQuery",
                                                        "«exam» не сочетается с «kind=%1»: в "
                                                        "строках этого вида бывают уравнения без "
                                                        "корней, ответить одним числом нельзя")))
                    .arg(OptionName(*kind))};
    // Tests the placement that stands after reading, so a default one counts like one given.
    if (choices.nameLine && choices.answers == AnswerPlacement::Beside)
        return QueryRefusal{Said(
            language, QT_TRANSLATE_NOOP("SetQuery",
                                        "«name-line» действует только вместе с «answers=separate» "
                                        "или «answers=solutions»: рядом с ответами места для "
                                        "строки нет"))};
    // Tasks are sentences: only the textbook look sets them, as on the command line.
    CardStyle& style = choices.style;
    if (const auto task = std::ranges::find_if(kinds, AsksTasks); task != kinds.end()) {
        // style.look alone cannot tell a look asked for from the default, so the pairs are
        // searched. An empty "look=" asks for nothing, as in Take.
        const bool lookGiven = std::ranges::any_of(pairs, [](const QueryPair& pair) {
            return pair.name == u"look"_s && !pair.value.isEmpty();
        });
        if (lookGiven && style.look == CardLook::Classic)
            return QueryRefusal{
                Said(language,
                     QT_TRANSLATE_NOOP("SetQuery",
                                       "«kind=%1»: задания в предложениях ставятся только "
                                       "в оформлении учебника, «look=classic» для них нет"))
                    .arg(OptionName(*task))};
        // Set before the check and the canonical text below: a title is then allowed with a task
        // kind, and the query has one canonical text with "look=textbook" or without a look.
        style.look = CardLook::Textbook;
    }
    // The question is put to the style StyleFor returns for these kinds rather than to the stored
    // one.
    if (const std::optional<QString> name =
            TextbookOnly(StyleFor(choices.kind, choices.mix, style)))
        return QueryRefusal{
            Said(language,
                 QT_TRANSLATE_NOOP("SetQuery", "«%1» действует только вместе с «look=textbook»"))
                .arg(*name)};
    read.canonical = Canonical(read);
    return read;
}
