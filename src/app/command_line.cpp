/*
 * Turns the program's arguments into a CommandLine: an action with its values, or a refusal with
 * its text. One table of options drives the work: it registers them with QCommandLineParser,
 * supplies their help and holds the functions that write values into the line. ReadLine goes
 * through syntax, immediate answers, stray arguments, repeats, single values and the rules between
 * options, and stops at the first stage that answers or refuses, so a later stage can rely on the
 * earlier ones. ParseCommandLine adds the language at the end, to a refused line too.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <variant>

#include <unistd.h>

#include "app/exit_status.h"
#include "app/output_target.h"
#include "app/pages_option.h"
#include "os/shown_text.h"
#include "os/today.h"
#include "sheet/card_title.h"
#include "sheet/set_limits.h"

using namespace Qt::StringLiterals;

namespace {

// The command line's texts in the language of the run.
struct Text {
    // Gives the struct a static tr() with the context "CommandLine". The table's QT_TRANSLATE_NOOP
    // entries carry the same context, and Description looks them up through this tr(), so the two
    // names must stay equal or the descriptions find no translation.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// What an option is for. The values are read role by role in this order, and
// in the table's order within a role, so that of two faults in a line the
// same one is always named; the rules between options speak of roles.
enum class Role {
    Answer,   // --help, --version: answered before the rest is looked at
    Output,   // where the sheets go; one of them makes an export
    Drawing,  // how new sheets are drawn: only for an export, never with --load
    Layout,   // how the pages look: only for an export
    Source,   // --load: the sheets of a file instead of new ones
    Service,  // --serve: sheets for browsers, each request its own options
    Texts,    // --lang: the language of every text, also of --help and refusals
};

// How each kind of option goes into the line.
struct Flag {
    // A plain function pointer, here and in the other kinds, so that the table can be constexpr;
    // its lambdas therefore capture nothing and get all they need as arguments.
    void (*apply)(CommandLine&);
};
struct FileName {  // an empty one is refused
    void (*apply)(CommandLine&, const QString&);
};
struct Integer {
    // Only shown in the help. It is not written into the line when the option is absent, so it has
    // to agree with what CommandLine holds from the start.
    int defaultValue;
    // Both bounds are allowed values themselves.
    int min;
    int max;
    void (*apply)(CommandLine&, int);
};
// One accepted value and what it does to the line. Apply compares the word exactly, capitals
// included.
struct Word {
    const char* word;
    void (*apply)(CommandLine&);
};
struct Choice {  // one of its words
    // Refers to one of the constant arrays below, which live as long as the program; the refusal
    // text lists the same words.
    std::span<const Word> words;
};
// Has no function of its own: Apply writes the kinds into the line itself, since one kind and
// several go to different fields.
struct Kinds {};  // one kind, or up to kMaxMixedKinds different ones, in turn: "complete,roots"
struct Heading {  // a card's heading: see TitleFault
    void (*apply)(CommandLine&, const QString&);
};
struct Pages {  // a part of the set or page numbers, as ParsePagesOption reads them
    void (*apply)(CommandLine&, const PageSelection&);
};
struct Address {  // [ADDRESS:]PORT
    void (*apply)(CommandLine&, const ListenAddress&);
};

// One row of the table. The alternative held in `value` decides how Apply reads and checks the
// argument, so a new option of an existing kind needs only a row, and a new kind needs a lambda in
// Apply too.
struct Option {
    const char* name;
    Role role;
    const char* valueName;    // nullptr: a flag
    const char* description;  // an integer's: %1 stands for its default; its range follows
    std::variant<Flag, FileName, Integer, Choice, Kinds, Heading, Pages, Address> value;
    char letter = 0;  // the one-letter name, if any
};

using Defaults = GeneratorSettings;
using namespace settings_limits;

constexpr Word kAnswerPlaces[] = {
    {"beside", [](CommandLine& line) { line.set.answers = AnswerPlacement::Beside; }},
    {"separate", [](CommandLine& line) { line.set.answers = AnswerPlacement::Separate; }},
    {"solutions", [](CommandLine& line) { line.set.answers = AnswerPlacement::Solutions; }},
};

// Read for every line, a refused one too, by ParseCommandLine.
constexpr Word kLanguages[] = {{"ru", [](CommandLine&) {}}, {"en", [](CommandLine&) {}}};

constexpr Word kLooks[] = {
    {"classic", [](CommandLine& line) { line.set.style.look = CardLook::Classic; }},
    {"textbook", [](CommandLine& line) { line.set.style.look = CardLook::Textbook; }},
};

// No word stands for ExamAnswer::None, the value by which BrokenRule knows that no exam answer was
// asked for.
constexpr Word kExams[] = {
    {"larger", [](CommandLine& line) { line.set.exam = ExamAnswer::Larger; }},
    {"smaller", [](CommandLine& line) { line.set.exam = ExamAnswer::Smaller; }},
    {"sum", [](CommandLine& line) { line.set.exam = ExamAnswer::Sum; }},
    {"product", [](CommandLine& line) { line.set.exam = ExamAnswer::Product; }},
};

constexpr Word kFontSizes[] = {
    {"normal", [](CommandLine& line) { line.set.style.fontSize = CardFontSize::Normal; }},
    {"large", [](CommandLine& line) { line.set.style.fontSize = CardFontSize::Large; }},
};

// A coefficient's lower or upper setting, written to the bound given.
using Bound = std::int32_t GeneratorSettings::*;
// The bound is a template argument because the lambda, being a plain function pointer, cannot
// capture it. Each use in the table, as with &GeneratorSettings::AMin, gets a function of its own
// that writes to that one member.
template <Bound kBound>
constexpr Integer kLowerSetting{
    Defaults::kDefaultLower, kLowerMin, kLowerMax,
    [](CommandLine& line, int lower) { line.settings.*kBound = lower; }};
template <Bound kBound>
constexpr Integer kUpperSetting{
    Defaults::kDefaultUpper, kUpperMin, kUpperMax,
    [](CommandLine& line, int upper) { line.settings.*kBound = upper; }};

// Every option once, in the order --help lists them.
constexpr Option kOptions[] = {
    {"help", Role::Answer, nullptr, QT_TRANSLATE_NOOP("CommandLine", "Показать эту справку."),
     Flag{[](CommandLine& line) { line.action = CommandLine::Action::Help; }}, 'h'},
    {"version", Role::Answer, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Показать версию программы."),
     Flag{[](CommandLine& line) { line.action = CommandLine::Action::Version; }}, 'v'},
    {"lang", Role::Texts, "LANG",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Язык программы, её листов и файлов: ru — русский, en — английский (по умолчанию язык "
         "системы, если он из этих, иначе русский)."),
     Choice{kLanguages}},
    {"pdf", Role::Output, "FILE",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Записать листы в PDF-файл FILE, по листу на страницу A4; «-» — на стандартный вывод."),
     FileName{[](CommandLine& line, const QString& path) { line.pdfPath = path; }}},
    {"odt", Role::Output, "FILE",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Записать листы в документ ODT FILE (LibreOffice, Word), по листу на страницу A4, "
         "текст можно править; «-» — на стандартный вывод."),
     FileName{[](CommandLine& line, const QString& path) { line.odtPath = path; }}},
    {"json", Role::Output, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Вывести листы в формате JSON на стандартный вывод."),
     Flag{[](CommandLine& line) { line.json = true; }}},
    {"no-repeat", Role::Drawing, nullptr,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Без повторов: уравнение, кратное уже выданному, не повторяется, пока диапазоны не "
         "исчерпаны, и никогда на одном листе."),
     Flag{[](CommandLine& line) { line.set.noRepeat = true; }}},
    {"kind", Role::Drawing, "KIND",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Какие уравнения: all — все, как в основном окне (по умолчанию), complete — полные, "
         "incomplete — неполные, reduced — приведённые (A = 1), even-b — с чётным B (ответ "
         "через D1), roots — сколько корней (два, один или ни одного), nonstandard — не в "
         "стандартном виде (сначала привести к виду ax² + bx + c = 0; карточки как в учебнике); "
         "по теореме Виета, всегда в оформлении учебника: vieta-sum — сумма и произведение "
         "корней, vieta-compose — уравнение по корням, vieta-other — другой корень и "
         "коэффициент, vieta-guess — корни подбором. Несколько видов через запятую (до "
         "пяти, например complete,incomplete,roots) — строки каждой карточки по очереди."),
     Kinds{}},
    {"answers", Role::Layout, "WHERE",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Ответы в PDF: beside — рядом с карточками (по умолчанию), separate — отдельными "
         "страницами после листов, solutions — там же, с решениями."),
     Choice{kAnswerPlaces}},
    {"exam", Role::Drawing, "WHAT",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Ответ как в ОГЭ, одним числом: larger — больший корень, smaller — меньший, sum — "
         "сумма корней, product — их произведение (не с видами roots, incomplete и vieta-…)."),
     Choice{kExams}},
    {"name-line", Role::Layout, nullptr,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Строки «Фамилия, имя ____» и «Класс ____» на каждой карточке, на месте ответов "
         "(с --answers separate или solutions)."),
     Flag{[](CommandLine& line) { line.set.nameLine = true; }}},
    {"look", Role::Layout, "LOOK",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Оформление карточек: classic — как в основном окне (по умолчанию), textbook — как в "
         "учебнике (нумерованные уравнения под строкой задания, «Вариант N»)."),
     Choice{kLooks}},
    {"title", Role::Layout, "TEXT",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Заголовок каждой карточки, например «Самостоятельная работа» (с --look textbook)."),
     Heading{[](CommandLine& line, const QString& title) { line.set.style.title = title; }}},
    {"date", Role::Layout, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Сегодняшняя дата на каждой карточке (с --look textbook)."),
     Flag{[](CommandLine& line) { line.set.style.date = Today(); }}},
    {"font-size", Role::Layout, "HOW",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Размер шрифта карточек: normal — обычный (по умолчанию), large — крупный, примерно в "
         "1,3 раза (с --look textbook)."),
     Choice{kFontSizes}},
    {"pages", Role::Layout, "PAGES",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Какие страницы комплекта записать в PDF и ODT: all — все (по умолчанию), cards — только "
         "карточки, key — только ключ (с --answers separate или solutions), N-M — страницы "
         "с N по M всего комплекта, считая с 1 (N — одна страница)."),
     Pages{[](CommandLine& line, const PageSelection& pages) { line.pages = pages; }}},
    {"load", Role::Source, "FILE",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Выгрузить сохранённый файл листа или комплекта FILE вместо новых листов."),
     FileName{[](CommandLine& line, const QString& path) { line.loadPath = path; }}},
    {"sheets", Role::Drawing, "N",
     QT_TRANSLATE_NOOP("CommandLine", "Сколько листов выгрузить (по умолчанию %1)."),
     Integer{kDefaultExportSheets, 1, set_limits::kMaxSheets,
             [](CommandLine& line, int sheets) { line.sheets = sheets; }}},
    {"a-lower", Role::Drawing, "N",
     QT_TRANSLATE_NOOP("CommandLine", "Нижняя настройка коэффициента A (по умолчанию %1)."),
     kLowerSetting<&GeneratorSettings::AMin>},
    {"a-upper", Role::Drawing, "N",
     QT_TRANSLATE_NOOP("CommandLine", "Верхняя настройка коэффициента A (по умолчанию %1)."),
     kUpperSetting<&GeneratorSettings::AMax>},
    {"b-lower", Role::Drawing, "N",
     QT_TRANSLATE_NOOP("CommandLine", "Нижняя настройка коэффициента B (по умолчанию %1)."),
     kLowerSetting<&GeneratorSettings::BMin>},
    {"b-upper", Role::Drawing, "N",
     QT_TRANSLATE_NOOP("CommandLine", "Верхняя настройка коэффициента B (по умолчанию %1)."),
     kUpperSetting<&GeneratorSettings::BMax>},
    {"c-lower", Role::Drawing, "N",
     QT_TRANSLATE_NOOP("CommandLine", "Нижняя настройка коэффициента C (по умолчанию %1)."),
     kLowerSetting<&GeneratorSettings::CMin>},
    {"c-upper", Role::Drawing, "N",
     QT_TRANSLATE_NOOP("CommandLine", "Верхняя настройка коэффициента C (по умолчанию %1)."),
     kUpperSetting<&GeneratorSettings::CMax>},
    {"first-card", Role::Drawing, "N",
     QT_TRANSLATE_NOOP("CommandLine", "Номер первой карточки (по умолчанию %1)."),
     Integer{Defaults::kDefaultFirstCard, kFirstCardMin, kFirstCardMax,
             [](CommandLine& line, int first) { line.settings.CardCounter = first - 1; }}},
    {"set", Role::Drawing, "N",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Номер комплекта: с другим номером другие листы (по умолчанию %1, листы кнопки "
         "«Создать карточки»)."),
     Integer{0, 0, class_set_limits::kSetNumberMax,
             [](CommandLine& line, int number) { line.set.setNumber = number; }}},
    {"serve", Role::Service, "[ADDR:]PORT",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Работать веб-сервером: страница «Комплект» для браузера, PDF, ODT и файлы листов по "
         "запросам; без адреса — только для этого компьютера (127.0.0.1), порт 0 — любой "
         "свободный."),
     Address{[](CommandLine& line, const ListenAddress& address) { line.serve = address; }}},
    {"serve-max-sheets", Role::Service, "N",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Сколько листов сервер выдаёт на один запрос самое большее (по умолчанию %1)."),
     Integer{query_limits::kDefaultMaxSheets, 1, set_limits::kMaxSheets,
             [](CommandLine& line, int sheets) { line.serveMaxSheets = sheets; }}},
};

// AddOptions passes the value name to Qt, which takes an option without one as having no value.
// With a mismatch a flag would swallow the argument after it, or an option that needs a value
// would get none; this way such a row does not compile.
static_assert(std::ranges::all_of(kOptions,
                                  [](const Option& option) {
                                      // Holds when both sides are true or both false.
                                      return (option.valueName == nullptr) ==
                                             std::holds_alternative<Flag>(option.value);
                                  }),
              "a flag, and only a flag, has no value name");

// Joins several lambdas into one object with an overload for each kind of option, for std::visit
// to choose from by type. A kind added to Option::value without its lambda in Apply fails to
// compile.
template <class... Visitor>
struct Overloaded : Visitor... {
    using Visitor::operator()...;
};
// Clang 14 does not deduce an aggregate's arguments by itself.
template <class... Visitor>
Overloaded(Visitor...) -> Overloaded<Visitor...>;

// The long name without dashes, as the parser's isSet() and value() expect it; the messages put
// the dashes before it themselves.
QString Name(const Option& option) {
    return QString::fromLatin1(option.name);
}

QString Description(const Option& option) {
    const QString text = Text::tr(option.description);
    // Only an integer's text has its %1 filled in and a range added. With a default of 1 and
    // bounds of 1 and 50 the help would name the 1 in the description, then say that 1 to 50 is
    // possible.
    const auto* integer = std::get_if<Integer>(&option.value);
    if (integer == nullptr) return text;
    return text.arg(integer->defaultValue) +
           Text::tr(" Можно от %1 до %2.").arg(integer->min).arg(integer->max);
}

void AddOptions(QCommandLineParser& parser) {
    for (const Option& option : kOptions) {
        QStringList names{Name(option)};
        // The letter comes first, so that the help lists "-h, --help". Either name finds the
        // option afterwards.
        if (option.letter != 0) names.prepend(QString(QLatin1Char(option.letter)));
        // A flag's null value name becomes an empty string, which tells Qt that the option takes
        // no value. Help and version are registered like the others, so Qt attaches no behaviour
        // of its own to them.
        parser.addOption(
            QCommandLineOption(names, Description(option), QString::fromLatin1(option.valueName)));
    }
}

// Tells whether the line has at least one option of the role. It asks what the parser found, not
// what the line holds, so an option given with its default value counts too. Like every isSet(),
// it needs parse() to have run.
bool AnySet(const QCommandLineParser& parser, Role role) {
    return std::ranges::any_of(kOptions, [&](const Option& option) {
        return option.role == role && parser.isSet(Name(option));
    });
}

// Starts from a new line, so that values applied before the fault do not travel with the refusal.
CommandLine Refusal(const QString& text) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.text = text;
    return line;
}

// QCommandLineParser's own messages are English; the program speaks Russian.
QString ParseErrorText(const QCommandLineParser& parser, const QStringList& arguments) {
    // An unknown name is reported ahead of other syntax faults, and only the first one.
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        // The parser hands back names without their dashes, so they are put back by length: "x" is
        // shown as "-x", and "pfd" as "--pfd" even if it was typed with one dash.
        return Text::tr("неизвестный параметр «%1%2»; список параметров: quadcards --help")
            .arg(name.size() == 1 ? u"-"_s : u"--"_s, ShownText(name));
    }
    // The parser takes whatever follows an option as its value, even another option, so a value
    // can be lacking only after the last argument: in "--json --pdf" it is --pdf that has none.
    for (const QString& argument : arguments)
        if (argument.startsWith(u'-') && !argument.contains(u'=') && arguments.endsWith(argument))
            return Text::tr("у параметра «%1» нет значения").arg(ShownText(argument));
    // What is left is told in Qt's own words, for example a value given to a flag, as in
    // "--json=1".
    return Text::tr("неверная командная строка: %1").arg(ShownText(parser.errorText()));
}

// What --help says after the options: how the settings draw, and the exit
// statuses.
QString HelpFooter() {
    // The arguments fill %1 to %7 in the order of the calls, so a new number in the text needs its
    // arg() at the matching place. The third is the top of the default range by the formula the
    // text gives: with a lower setting of 1 and an upper of 5 it would be 1 + 10 - 1 = 10.
    return Text::tr(
               "\nКоэффициент берётся из промежутка от нижней настройки L до L + 2·U − 1,\n"
               "где U — верхняя; при U = 0 он всегда равен L. По умолчанию (%1 и %2) —\n"
               "от %1 до %3.\n"
               "\n«--load FILE» вместе с «--pdf», «--odt» или «--json» выгружает сохранённый файл\n"
               "листа вместо новых листов; файл проверяется так же, как при загрузке\n"
               "в окне предварительного просмотра. «--pdf -» пишет PDF на стандартный вывод.\n"
               "\nКоды завершения:\n"
               "  0  готово;\n"
               "  %4  не удалось записать файл, нет шрифта Liberation Serif\n"
               "     (пакет fonts-liberation2) или нет графического дисплея для окна;\n"
               "  %5  неверный параметр или значение;\n"
               "  %6  при этих диапазонах нет ни одного уравнения;\n"
               "  %7  файл листа (--load) не прочитан или отвергнут;\n"
               "  128 + номер сигнала: выгрузка прервана (Ctrl-C, SIGTERM, SIGHUP),\n"
               "     временный файл удалён.\n")
        .arg(Defaults::kDefaultLower)
        .arg(Defaults::kDefaultUpper)
        .arg(Defaults::kDefaultLower + 2 * Defaults::kDefaultUpper - 1)
        .arg(kExitWriteFailed)
        .arg(kExitBadInput)
        .arg(kExitEmptyPool)
        .arg(kExitBadSheetFile);
}

// Takes Qt's help and swaps its fixed English pieces for the program's. The replacements run over
// the whole text, descriptions included, so a description must not contain one of these pieces
// itself; a heading that Qt words differently simply stays as it is.
QString HelpText(const QCommandLineParser& parser) {
    // Qt writes the headings of its help in English.
    return parser.helpText()
               .replace(u"Usage:"_s, Text::tr("Использование:"))
               // Without an application object Qt has no name for the program.
               .replace(u"<executable_name>"_s, u"quadcards"_s)
               .replace(u"[options]"_s, Text::tr("[параметры]"))
               .replace(u"Options:"_s, Text::tr("Параметры:")) +
           HelpFooter();
}

// --help or --version, the first of them in the table, if either was asked.
std::optional<CommandLine> ImmediateAnswer(const QCommandLineParser& parser) {
    // The order of the table decides, not that of the line: "--version --help" shows the help. As
    // this runs before any value is read, "--help --sheets x" is answered as well, while an
    // unknown option beside --help has already been refused.
    for (const Option& option : kOptions) {
        if (option.role != Role::Answer || !parser.isSet(Name(option))) continue;
        CommandLine line;
        // std::get throws if the row is not a flag, so options of the Answer role have to be
        // flags.
        std::get<Flag>(option.value).apply(line);
        // A version line leaves here with the action alone and no text.
        if (line.action == CommandLine::Action::Help) line.text = HelpText(parser);
        return line;
    }
    return std::nullopt;
}

// "beside или separate"
QString Alternatives(QStringList all) {
    // Takes its list by value because it removes the last word to set it apart. The list must not
    // be empty. Three words come out as "beside, separate или solutions", a single one as itself.
    const QString last = all.takeLast();
    return all.isEmpty() ? last : Text::tr("%1 или %2").arg(all.join(u", "_s), last);
}

// Built from the array that Apply searches, so a refusal names just the words that would have been
// accepted.
QString Alternatives(std::span<const Word> words) {
    QStringList all;
    for (const Word& word : words) all << QString::fromLatin1(word.word);
    return Alternatives(std::move(all));
}

// Every kind by its command-line name, in the windows' order.
QString KindAlternatives() {
    // Read from kKindNames, so a kind added there appears in the refusal of --kind without a
    // change here; the option's description in the table is separate text.
    QStringList all;
    for (const KindNames& kind : kKindNames) all << QString::fromUtf8(kind.option);
    return Alternatives(std::move(all));
}

// Puts the option's value into the line; why it is refused, if it is.
std::optional<QString> Apply(const Option& option, const QString& value, CommandLine& line) {
    // Each kind with something to check does so before it writes, so a refused value leaves the
    // line as it was. An empty result means that the value was taken.
    return std::visit(
        Overloaded{
            [&](const Flag& flag) -> std::optional<QString> {
                // The value is ignored: a flag has none, and its presence is all that counts.
                flag.apply(line);
                return std::nullopt;
            },
            [&](const FileName& file) -> std::optional<QString> {
                // Reached by "--pdf=" or an empty quoted argument. BrokenRule takes an empty path
                // to mean that the file was not asked for, so an empty name let through here would
                // look like an absent option.
                if (value.isEmpty())
                    return Text::tr("у параметра «--%1» пустое имя файла").arg(Name(option));
                file.apply(line, value);
                return std::nullopt;
            },
            [&](const Integer& integer) -> std::optional<QString> {
                bool ok = false;
                const int number = value.toInt(&ok);
                // toInt() fails for "", "1.5" and "abc" and also for a number too large for an
                // int, so the bounds are compared only with a number really read. The user's own
                // text is put into the message last: a "%1" inside it would otherwise be filled by
                // a later arg().
                if (!ok || number < integer.min || number > integer.max)
                    return Text::tr("параметр «--%1»: нужно целое число от %2 до %3, а не «%4»")
                        .arg(Name(option))
                        .arg(integer.min)
                        .arg(integer.max)
                        .arg(ShownText(value));
                integer.apply(line, number);
                return std::nullopt;
            },
            [&](const Choice& choice) -> std::optional<QString> {
                // The whole word has to match: "Beside" and "sep" are both refused.
                const auto chosen = std::ranges::find_if(choice.words, [&](const Word& word) {
                    return value == QLatin1StringView(word.word);
                });
                // All three texts go into one arg() call, which fills the places at once, so a
                // percent sign in the user's value is not taken for a place.
                if (chosen == choice.words.end())
                    return Text::tr("параметр «--%1»: нужно %2, а не «%3»")
                        .arg(Name(option), Alternatives(choice.words), ShownText(value));
                chosen->apply(line);
                return std::nullopt;
            },
            [&](const Kinds&) -> std::optional<QString> {
                const std::string list = value.toStdString();
                // Gives either the kinds in the order named or one fault with its cause; nothing
                // has reached the line yet when a fault returns.
                auto read = ReadKindList(list);
                if (const auto* fault = std::get_if<KindListFault>(&read)) {
                    const QString name = QString::fromUtf8(fault->name);
                    // Each cause returns its own message, so the code after the switch runs only
                    // for a list that was read. A new cause needs a case here.
                    switch (fault->cause) {
                        case KindListFault::Cause::UnknownName:
                            return Text::tr("параметр «--%1»: нужно %2, а не «%3»")
                                .arg(Name(option), KindAlternatives(), ShownText(name));
                        case KindListFault::Cause::NamedTwice:
                            return Text::tr("параметр «--%1»: вид «%2» назван дважды")
                                .arg(Name(option), ShownText(name));
                        case KindListFault::Cause::TooMany:
                            return Text::tr(
                                       "параметр «--%1»: по очереди на карточке не больше %2 видов")
                                .arg(Name(option))
                                .arg(kMaxMixedKinds);
                    }
                }
                std::vector<EquationKind>& kinds = std::get<std::vector<EquationKind>>(read);
                // The first kind goes into `kind` even for a mix; front() relies on ReadKindList
                // giving at least one.
                line.set.kind = kinds.front();
                // Only two kinds or more make a mix, and it holds the first one again:
                // "complete,roots" puts both into `mix` and complete into `kind` as well. The move
                // comes last because it empties the list that front() reads.
                if (kinds.size() > 1) line.set.mix = std::move(kinds);
                return std::nullopt;
            },
            [&](const Heading& heading) -> std::optional<QString> {
                // TitleFault gives the reason as a text of its own, which is set after the
                // option's name.
                if (const std::optional<QString> fault = TitleFault(value))
                    return Text::tr("параметр «--%1»: %2").arg(Name(option), *fault);
                heading.apply(line, value);
                return std::nullopt;
            },
            [&](const Pages& pages) -> std::optional<QString> {
                const std::optional<PageSelection> selection = ParsePagesOption(value);
                // The refusal is worded next to the parsing of the page ranges, not here.
                if (!selection) return PagesOptionMisread(value);
                pages.apply(line, *selection);
                return std::nullopt;
            },
            [&](const Address& address) -> std::optional<QString> {
                // One refusal covers every fault of the address, so the message spells out the
                // whole accepted form.
                const std::optional<ListenAddress> parsed = ParseListenAddress(value);
                if (!parsed)
                    return Text::tr(
                               "параметр «--%1»: нужно [АДРЕС:]ПОРТ — порт от 0 до 65535, адрес "
                               "цифрами (127.0.0.1, 0.0.0.0, [::1]), а не «%2»")
                        .arg(Name(option), ShownText(value));
                address.apply(line, *parsed);
                return std::nullopt;
            },
        },
        option.value);
}

// The first option of the table given more than once, under any of its
// names: of two values only the last would be looked at.
std::optional<QString> RepeatedOption(const QCommandLineParser& parser) {
    // optionNames() has an entry for every occurrence, under the name that was typed, so "--sheets
    // 3 --sheets 5" gives "sheets" twice and is refused even though both values are good.
    const QStringList found = parser.optionNames();
    for (const Option& option : kOptions) {
        const auto times = std::ranges::count_if(found, [&](const QString& name) {
            return name == Name(option) || (option.letter != 0 && name == QChar(option.letter));
        });
        if (times > 1)
            return Text::tr("параметр «--%1» повторяется: его можно задать только один раз")
                .arg(Name(option));
    }
    return std::nullopt;
}

// Every value given, role by role; the first refusal, if any.
std::optional<QString> ApplyValues(const QCommandLineParser& parser, CommandLine& line) {
    // Answer is left out, as ImmediateAnswer has already returned for it. A new role has to be
    // added to this list, or the values of its options are neither checked nor put into the line.
    for (const Role role :
         {Role::Output, Role::Drawing, Role::Layout, Role::Source, Role::Service, Role::Texts})
        for (const Option& option : kOptions) {
            // With roles outside and the table inside, "--lang xx --sheets 0" is refused for
            // --sheets, a Drawing option, although --lang was typed first.
            if (option.role != role || !parser.isSet(Name(option))) continue;
            // value() gives the last of several values; RepeatedOption has made sure by now that
            // there is only one. For a flag it is an empty string.
            if (auto refusal = Apply(option, parser.value(Name(option)), line)) return refusal;
        }
    return std::nullopt;
}

// The rules between options, in the order they are checked; the first broken.
std::optional<QString> BrokenRule(const QCommandLineParser& parser, const CommandLine& line) {
    // Expects a line whose values have all been applied. Some rules ask the parser whether an
    // option was given, others look at the value in the line, which may also be a default.
    const bool exporting = AnySet(parser, Role::Output);
    const bool drawing = AnySet(parser, Role::Drawing);
    if (AnySet(parser, Role::Service)) {
        if (!parser.isSet(u"serve"_s))
            return Text::tr("«--serve-max-sheets» действует только вместе с «--serve»");
        // --lang is the one option outside the Service role that may accompany --serve, since its
        // role is not tested here.
        if (exporting || drawing || AnySet(parser, Role::Layout) || AnySet(parser, Role::Source))
            return Text::tr(
                "«--serve» не сочетается с выгрузкой и параметрами листов: их задаёт каждый "
                "запрос");
    }
    if (AnySet(parser, Role::Source)) {
        if (!exporting)
            return Text::tr("«--load» действует только вместе с «--pdf», «--odt» или «--json»");
        // Only Drawing options clash with a loaded file. Layout options pass, because the look and
        // the pages can still be chosen for sheets that already exist.
        if (drawing)
            return Text::tr(
                "параметры листов не действуют вместе с «--load»: лист берётся из файла");
    }
    // Of two outputs on standard output, the first two named.
    QStringList onStandardOutput;
    // JSON has no file name and goes to standard output whenever it is asked for. The order of
    // these three tests is the order of the names in the message.
    if (line.json) onStandardOutput << u"«--json»"_s;
    if (StreamDescriptor(line.pdfPath) == STDOUT_FILENO) onStandardOutput << u"«--pdf»"_s;
    if (StreamDescriptor(line.odtPath) == STDOUT_FILENO) onStandardOutput << u"«--odt»"_s;
    // With "--json --pdf - --odt -" all three are listed, and the message names --json and --pdf.
    if (onStandardOutput.size() > 1)
        return Text::tr("%1 и %2 не могут писать оба на стандартный вывод")
            .arg(onStandardOutput[0], onStandardOutput[1]);
    // --load without an output was refused further up, so this rule is left with the options for
    // new sheets and for the look.
    if ((drawing || AnySet(parser, Role::Layout)) && !exporting)
        return Text::tr(
            "параметры листов действуют только вместе с «--pdf», «--odt» или «--json»; "
            "справка: quadcards --help");
    // An empty path means that the output was not asked for, as Apply refuses empty names. "--json
    // --pages 1" fails here, while the same line with --pdf added passes, the pages then applying
    // to the PDF.
    if (parser.isSet(u"pages"_s) && line.pdfPath.isEmpty() && line.odtPath.isEmpty())
        return Text::tr(
            "«--pages» действует только вместе с «--pdf» или «--odt»: JSON всегда хранит "
            "все листы");
    // One unsuitable kind in a mix is enough, and the message names that kind. Which of the two
    // reasons is given depends on whether the kind asks tasks or may have equations without roots.
    if (line.set.exam != ExamAnswer::None)
        if (const std::optional<EquationKind> kind = NotExamAnswerable(KindsOf(line.set)))
            return (AsksTasks(*kind)
                        ? Text::tr("«--exam» не сочетается с «--kind %1»: у заданий по теореме "
                                   "Виета свои ответы, ответить одним числом нельзя")
                        : Text::tr("«--exam» не сочетается с «--kind %1»: в строках этого вида "
                                   "бывают уравнения без корней, ответить одним числом нельзя"))
                .arg(OptionName(*kind));
    // Looks at the placement itself and not at whether --answers was given, so that "--name-line"
    // alone, with answers beside the cards by default, is refused as well.
    if (line.set.nameLine && line.set.answers == AnswerPlacement::Beside)
        return Text::tr(
            "«--name-line» действует только вместе с «--answers separate» или «--answers "
            "solutions»: рядом с ответами места для строки нет");
    // Tasks are sentences: their cards are set as a textbook sets them, and
    // a classic look asked for them outright cannot be given.
    const std::vector<EquationKind> kinds = KindsOf(line.set);
    // The iterator outlives the search, so it has to point into the named vector above and not
    // into a temporary one. A classic look that is merely the default passes, hence the test of
    // lookGiven.
    if (const auto task = std::ranges::find_if(kinds, AsksTasks);
        task != kinds.end() && line.lookGiven && line.set.style.look == CardLook::Classic)
        return Text::tr(
                   "«--kind %1»: задания в предложениях ставятся только в оформлении учебника, "
                   "«--look classic» для них нет")
            .arg(OptionName(*task));
    // Asks StyleFor for the look the cards will really have, not the one in the line: a kind that
    // is always set as in a textbook allows --title without "--look textbook", while the plain
    // default look does not.
    if (StyleFor(line.set.kind, line.set.mix, line.set.style).look != CardLook::Textbook)
        for (const char* option : {"title", "date", "font-size"})
            if (parser.isSet(QString::fromLatin1(option)))
                return Text::tr("«--%1» действует только вместе с «--look textbook»")
                    .arg(QString::fromLatin1(option));
    return std::nullopt;
}

// The line as the parser reads it; what it asks for, or its first fault.
CommandLine ReadLine(QCommandLineParser& parser, const QStringList& arguments) {
    // Everything set on the parser up to AddOptions has to come before parse(); the description is
    // also the opening text of --help.
    parser.setApplicationDescription(
        Text::tr("Карточки с заданиями по алгебре: квадратные уравнения.\n"
                 "Без параметров открывается окно программы; --pdf, --odt и --json выгружают "
                 "листы без окна."));
    // Lets "-pdf FILE" mean the same as "--pdf FILE"; by default Qt would read it as the letters
    // p, d and f. One-letter names such as -h still work.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddOptions(parser);

    // parse() only reports a failure, where process() would print a message and end the program
    // itself; so a refusal goes back to the caller as a value.
    if (!parser.parse(arguments)) return Refusal(ParseErrorText(parser, arguments));
    if (std::optional<CommandLine> answer = ImmediateAnswer(parser)) return *answer;
    // No option takes more than one value, so a word left over, such as the second name in "--pdf
    // a.pdf b.pdf", belongs to nothing. Only the first one is named.
    if (!parser.positionalArguments().isEmpty())
        return Refusal(Text::tr("лишний аргумент «%1»; список параметров: quadcards --help")
                           .arg(ShownText(parser.positionalArguments().constFirst())));
    // Has to come before the values are applied, since from then on only the last of two would be
    // seen.
    if (const auto repeated = RepeatedOption(parser)) return Refusal(*repeated);
    CommandLine line;
    if (const auto refusal = ApplyValues(parser, line)) return Refusal(*refusal);
    // Keeps a choice made by the user apart from an equal default. Both marks are set before
    // BrokenRule runs, because it reads lookGiven.
    line.answersGiven = parser.isSet(u"answers"_s);
    line.lookGiven = parser.isSet(u"look"_s);
    if (const auto broken = BrokenRule(parser, line)) return Refusal(*broken);
    // BrokenRule has refused an export together with --serve, and --serve-max-sheets without it,
    // so a Service option found here means that --serve was given. A line with nothing but --lang
    // opens the windows.
    line.action = AnySet(parser, Role::Output)    ? CommandLine::Action::Export
                  : AnySet(parser, Role::Service) ? CommandLine::Action::Serve
                                                  : CommandLine::Action::Windows;
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    // The parser is made here and not in ReadLine, so that it can still be asked for the language
    // after a refusal has come back.
    QCommandLineParser parser;
    CommandLine line = ReadLine(parser, arguments);
    // The value is read from the parser because a Refusal line starts empty and the words in
    // kLanguages write nothing: their part in Apply is only to reject other words. The texts
    // already in the line were made by tr() before this point, so setting the language here does
    // not change them.
    if (parser.isSet(u"lang"_s)) line.language = LanguageNamed(parser.value(u"lang"_s));
    return line;
}
