#include "app/command_line.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <variant>

#include <unistd.h>

#include "app/exit_status.h"
#include "app/output_target.h"
#include "os/shown_text.h"
#include "sheet/set_limits.h"

using namespace Qt::StringLiterals;

namespace {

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
};

// How each kind of option goes into the line.
struct Flag {
    void (*apply)(CommandLine&);
};
struct FileName {  // an empty one is refused
    void (*apply)(CommandLine&, const QString&);
};
struct Integer {
    int defaultValue;
    int min;
    int max;
    void (*apply)(CommandLine&, int);
};
struct Word {
    const char* word;
    void (*apply)(CommandLine&);
};
struct Choice {  // one of its words
    std::span<const Word> words;
};
struct Address {  // [ADDRESS:]PORT
    void (*apply)(CommandLine&, const ListenAddress&);
};

struct Option {
    const char* name;
    Role role;
    const char* valueName;    // nullptr: a flag
    const char* description;  // an integer's: %1 stands for its default; its range follows
    std::variant<Flag, FileName, Integer, Choice, Address> value;
    char letter = 0;  // the one-letter name, if any
};

using Defaults = GeneratorSettings;
using namespace settings_limits;

constexpr Word kAnswerPlaces[] = {
    {"beside", [](CommandLine& line) { line.set.answers = AnswerPlacement::Beside; }},
    {"separate", [](CommandLine& line) { line.set.answers = AnswerPlacement::Separate; }},
    {"solutions", [](CommandLine& line) { line.set.answers = AnswerPlacement::Solutions; }},
};

// The kinds by their command-line names, in the windows' order.
template <std::size_t... k>
constexpr std::array<Word, sizeof...(k)> KindWords(std::index_sequence<k...>) {
    return {{{kKindNames[k].option.data(),
              [](CommandLine& line) { line.set.kind = kKindNames[k].kind; }}...}};
}
constexpr auto kKinds = KindWords(std::make_index_sequence<kKindNames.size()>());

// A coefficient's lower or upper setting, written to the bound given.
using Bound = std::int32_t GeneratorSettings::*;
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
    {"help", Role::Answer, nullptr, "Показать эту справку.",
     Flag{[](CommandLine& line) { line.action = CommandLine::Action::Help; }}, 'h'},
    {"version", Role::Answer, nullptr, "Показать версию программы.",
     Flag{[](CommandLine& line) { line.action = CommandLine::Action::Version; }}, 'v'},
    {"pdf", Role::Output, "FILE",
     "Записать листы в PDF-файл FILE, по листу на страницу A4; «-» — на стандартный вывод.",
     FileName{[](CommandLine& line, const QString& path) { line.pdfPath = path; }}},
    {"odt", Role::Output, "FILE",
     "Записать листы в документ ODT FILE (LibreOffice, Word), по листу на страницу A4, "
     "текст можно править; «-» — на стандартный вывод.",
     FileName{[](CommandLine& line, const QString& path) { line.odtPath = path; }}},
    {"json", Role::Output, nullptr, "Вывести листы в формате JSON на стандартный вывод.",
     Flag{[](CommandLine& line) { line.json = true; }}},
    {"no-repeat", Role::Drawing, nullptr,
     "Без повторов: уравнение, кратное уже выданному, не повторяется, пока диапазоны не "
     "исчерпаны, и никогда на одном листе.",
     Flag{[](CommandLine& line) { line.set.noRepeat = true; }}},
    {"kind", Role::Drawing, "KIND",
     "Какие уравнения: all — все, как в основном окне (по умолчанию), complete — полные, "
     "incomplete — неполные, reduced — приведённые (A = 1), even-b — с чётным B (ответ "
     "через D1), roots — сколько корней (два, один или ни одного).",
     Choice{kKinds}},
    {"answers", Role::Layout, "WHERE",
     "Ответы в PDF: beside — рядом с карточками (по умолчанию), separate — отдельными "
     "страницами после листов, solutions — там же, с решениями.",
     Choice{kAnswerPlaces}},
    {"name-line", Role::Layout, nullptr,
     "Строки «Фамилия, имя ____» и «Класс ____» на каждой карточке, на месте ответов "
     "(с --answers separate или solutions).",
     Flag{[](CommandLine& line) { line.set.nameLine = true; }}},
    {"load", Role::Source, "FILE",
     "Выгрузить сохранённый файл листа или комплекта FILE вместо новых листов.",
     FileName{[](CommandLine& line, const QString& path) { line.loadPath = path; }}},
    {"sheets", Role::Drawing, "N", "Сколько листов выгрузить (по умолчанию %1).",
     Integer{kDefaultExportSheets, 1, set_limits::kMaxSheets,
             [](CommandLine& line, int sheets) { line.sheets = sheets; }}},
    {"a-lower", Role::Drawing, "N", "Нижняя настройка коэффициента A (по умолчанию %1).",
     kLowerSetting<&GeneratorSettings::AMin>},
    {"a-upper", Role::Drawing, "N", "Верхняя настройка коэффициента A (по умолчанию %1).",
     kUpperSetting<&GeneratorSettings::AMax>},
    {"b-lower", Role::Drawing, "N", "Нижняя настройка коэффициента B (по умолчанию %1).",
     kLowerSetting<&GeneratorSettings::BMin>},
    {"b-upper", Role::Drawing, "N", "Верхняя настройка коэффициента B (по умолчанию %1).",
     kUpperSetting<&GeneratorSettings::BMax>},
    {"c-lower", Role::Drawing, "N", "Нижняя настройка коэффициента C (по умолчанию %1).",
     kLowerSetting<&GeneratorSettings::CMin>},
    {"c-upper", Role::Drawing, "N", "Верхняя настройка коэффициента C (по умолчанию %1).",
     kUpperSetting<&GeneratorSettings::CMax>},
    {"first-card", Role::Drawing, "N", "Номер первой карточки (по умолчанию %1).",
     Integer{Defaults::kDefaultFirstCard, kFirstCardMin, kFirstCardMax,
             [](CommandLine& line, int first) { line.settings.CardCounter = first - 1; }}},
    {"set", Role::Drawing, "N",
     "Номер комплекта: с другим номером другие листы (по умолчанию %1, листы кнопки "
     "«Создать карточки»).",
     Integer{0, 0, class_set_limits::kSetNumberMax,
             [](CommandLine& line, int number) { line.set.setNumber = number; }}},
    {"serve", Role::Service, "[ADDR:]PORT",
     "Работать веб-сервером: страница «Комплект» для браузера, PDF, ODT и файлы листов по "
     "запросам; без адреса — только для этого компьютера (127.0.0.1), порт 0 — любой "
     "свободный.",
     Address{[](CommandLine& line, const ListenAddress& address) { line.serve = address; }}},
    {"serve-max-sheets", Role::Service, "N",
     "Сколько листов сервер выдаёт на один запрос самое большее (по умолчанию %1).",
     Integer{query_limits::kDefaultMaxSheets, 1, set_limits::kMaxSheets,
             [](CommandLine& line, int sheets) { line.serveMaxSheets = sheets; }}},
};

static_assert(std::ranges::all_of(kOptions,
                                  [](const Option& option) {
                                      return (option.valueName == nullptr) ==
                                             std::holds_alternative<Flag>(option.value);
                                  }),
              "a flag, and only a flag, has no value name");

template <class... Visitor>
struct Overloaded : Visitor... {
    using Visitor::operator()...;
};
// Clang 14 does not deduce an aggregate's arguments by itself.
template <class... Visitor>
Overloaded(Visitor...) -> Overloaded<Visitor...>;

QString Name(const Option& option) {
    return QString::fromLatin1(option.name);
}

QString Description(const Option& option) {
    const QString text = QString::fromUtf8(option.description);
    const auto* integer = std::get_if<Integer>(&option.value);
    if (integer == nullptr) return text;
    return text.arg(integer->defaultValue) +
           u" Можно от %1 до %2."_s.arg(integer->min).arg(integer->max);
}

void AddOptions(QCommandLineParser& parser) {
    for (const Option& option : kOptions) {
        QStringList names{Name(option)};
        if (option.letter != 0) names.prepend(QString(QLatin1Char(option.letter)));
        parser.addOption(
            QCommandLineOption(names, Description(option), QString::fromLatin1(option.valueName)));
    }
}

bool AnySet(const QCommandLineParser& parser, Role role) {
    return std::ranges::any_of(kOptions, [&](const Option& option) {
        return option.role == role && parser.isSet(Name(option));
    });
}

CommandLine Refusal(const QString& text) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.text = text;
    return line;
}

// QCommandLineParser's own messages are English; the program speaks Russian.
QString ParseErrorText(const QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        return u"неизвестный параметр «%1%2»; список параметров: quadcards --help"_s.arg(
            name.size() == 1 ? u"-"_s : u"--"_s, ShownText(name));
    }
    for (const QString& argument : arguments)
        if (argument.startsWith(u'-') && !argument.contains(u'=') && arguments.endsWith(argument))
            return u"у параметра «%1» нет значения"_s.arg(ShownText(argument));
    return u"неверная командная строка: %1"_s.arg(ShownText(parser.errorText()));
}

// What --help says after the options: how the settings draw, and the exit
// statuses.
QString HelpFooter() {
    return QStringLiteral(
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

QString HelpText(const QCommandLineParser& parser) {
    // Qt writes the headings of its help in English.
    return parser.helpText()
               .replace(u"Usage:"_s, u"Использование:"_s)
               // The entry parses before any application object names the program.
               .replace(u"<executable_name>"_s, u"quadcards"_s)
               .replace(u"[options]"_s, u"[параметры]"_s)
               .replace(u"Options:"_s, u"Параметры:"_s) +
           HelpFooter();
}

// --help or --version, the first of them in the table, if either was asked.
std::optional<CommandLine> ImmediateAnswer(const QCommandLineParser& parser) {
    for (const Option& option : kOptions) {
        if (option.role != Role::Answer || !parser.isSet(Name(option))) continue;
        CommandLine line;
        std::get<Flag>(option.value).apply(line);
        if (line.action == CommandLine::Action::Help) line.text = HelpText(parser);
        return line;
    }
    return std::nullopt;
}

// "beside или separate"
QString Alternatives(std::span<const Word> words) {
    QStringList all;
    for (const Word& word : words) all << QString::fromLatin1(word.word);
    const QString last = all.takeLast();
    return all.isEmpty() ? last : all.join(u", "_s) + u" или "_s + last;
}

// Puts the option's value into the line; why it is refused, if it is.
std::optional<QString> Apply(const Option& option, const QString& value, CommandLine& line) {
    return std::visit(
        Overloaded{
            [&](const Flag& flag) -> std::optional<QString> {
                flag.apply(line);
                return std::nullopt;
            },
            [&](const FileName& file) -> std::optional<QString> {
                if (value.isEmpty())
                    return u"у параметра «--%1» пустое имя файла"_s.arg(Name(option));
                file.apply(line, value);
                return std::nullopt;
            },
            [&](const Integer& integer) -> std::optional<QString> {
                bool ok = false;
                const int number = value.toInt(&ok);
                if (!ok || number < integer.min || number > integer.max)
                    return u"параметр «--%1»: нужно целое число от %2 до %3, а не «%4»"_s
                        .arg(Name(option))
                        .arg(integer.min)
                        .arg(integer.max)
                        .arg(ShownText(value));
                integer.apply(line, number);
                return std::nullopt;
            },
            [&](const Choice& choice) -> std::optional<QString> {
                const auto chosen = std::ranges::find_if(choice.words, [&](const Word& word) {
                    return value == QLatin1StringView(word.word);
                });
                if (chosen == choice.words.end())
                    return u"параметр «--%1»: нужно %2, а не «%3»"_s.arg(
                        Name(option), Alternatives(choice.words), ShownText(value));
                chosen->apply(line);
                return std::nullopt;
            },
            [&](const Address& address) -> std::optional<QString> {
                const std::optional<ListenAddress> parsed = ParseListenAddress(value);
                if (!parsed)
                    return u"параметр «--%1»: нужно [АДРЕС:]ПОРТ — порт от 0 до 65535, адрес "
                           u"цифрами (127.0.0.1, 0.0.0.0, [::1]), а не «%2»"_s.arg(
                               Name(option), ShownText(value));
                address.apply(line, *parsed);
                return std::nullopt;
            },
        },
        option.value);
}

// Every value given, role by role; the first refusal, if any.
std::optional<QString> ApplyValues(const QCommandLineParser& parser, CommandLine& line) {
    for (const Role role : {Role::Output, Role::Drawing, Role::Layout, Role::Source, Role::Service})
        for (const Option& option : kOptions) {
            if (option.role != role || !parser.isSet(Name(option))) continue;
            if (auto refusal = Apply(option, parser.value(Name(option)), line)) return refusal;
        }
    return std::nullopt;
}

// The rules between options, in the order they are checked; the first broken.
std::optional<QString> BrokenRule(const QCommandLineParser& parser, const CommandLine& line) {
    const bool exporting = AnySet(parser, Role::Output);
    const bool drawing = AnySet(parser, Role::Drawing);
    if (AnySet(parser, Role::Service)) {
        if (!parser.isSet(u"serve"_s))
            return u"«--serve-max-sheets» действует только вместе с «--serve»"_s;
        if (exporting || drawing || AnySet(parser, Role::Layout) || AnySet(parser, Role::Source))
            return u"«--serve» не сочетается с выгрузкой и параметрами листов: их задаёт "
                   u"каждый запрос"_s;
    }
    if (AnySet(parser, Role::Source)) {
        if (!exporting)
            return u"«--load» действует только вместе с «--pdf», «--odt» или «--json»"_s;
        if (drawing)
            return u"параметры листов не действуют вместе с «--load»: лист берётся из файла"_s;
    }
    // Of two outputs on standard output, the first two named.
    QStringList onStandardOutput;
    if (line.json) onStandardOutput << u"«--json»"_s;
    if (StreamDescriptor(line.pdfPath) == STDOUT_FILENO) onStandardOutput << u"«--pdf»"_s;
    if (StreamDescriptor(line.odtPath) == STDOUT_FILENO) onStandardOutput << u"«--odt»"_s;
    if (onStandardOutput.size() > 1)
        return u"%1 и %2 не могут писать оба на стандартный вывод"_s.arg(onStandardOutput[0],
                                                                         onStandardOutput[1]);
    if ((drawing || AnySet(parser, Role::Layout)) && !exporting)
        return u"параметры листов действуют только вместе с «--pdf», «--odt» или «--json»; "
               u"справка: "
               u"quadcards --help"_s;
    if (line.set.nameLine && line.set.answers == AnswerPlacement::Beside)
        return u"«--name-line» действует только вместе с «--answers separate» или «--answers "
               u"solutions»: рядом с ответами места для строки нет"_s;
    return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Карточки с заданиями по алгебре: квадратные уравнения.\n"
        u"Без параметров открывается окно программы; --pdf, --odt и --json выгружают листы без "
        u"окна."_s);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddOptions(parser);

    if (!parser.parse(arguments)) return Refusal(ParseErrorText(parser, arguments));
    if (std::optional<CommandLine> answer = ImmediateAnswer(parser)) return *answer;
    if (!parser.positionalArguments().isEmpty())
        return Refusal(u"лишний аргумент «%1»; список параметров: quadcards --help"_s.arg(
            ShownText(parser.positionalArguments().constFirst())));
    CommandLine line;
    if (const auto refusal = ApplyValues(parser, line)) return Refusal(*refusal);
    if (const auto broken = BrokenRule(parser, line)) return Refusal(*broken);
    line.action = AnySet(parser, Role::Output)    ? CommandLine::Action::Export
                  : AnySet(parser, Role::Service) ? CommandLine::Action::Serve
                                                  : CommandLine::Action::Windows;
    return line;
}
