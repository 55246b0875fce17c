#include "app/command_line.h"

#include <QCommandLineParser>

#include <array>

#include <unistd.h>

#include "app/export_run.h"
#include "app/output_target.h"

namespace {

struct IntegerOption {
    const char* name;
    const char* description;  // %1: the default
    int defaultValue;
    int min;
    int max;
    void (*apply)(CommandLine&, int);
};

using namespace settings_limits;
using Defaults = GeneratorSettings;

const std::array<IntegerOption, 9> kIntegerOptions{{
    {"sheets", "Сколько листов выгрузить (по умолчанию %1).", kDefaultExportSheets, 1,
     kMaxExportSheets, [](CommandLine& l, int v) { l.sheets = v; }},
    {"a-lower", "Нижняя настройка коэффициента A (по умолчанию %1).", Defaults::kDefaultLower,
     kLowerMin, kLowerMax, [](CommandLine& l, int v) { l.settings.AMin = v; }},
    {"a-upper", "Верхняя настройка коэффициента A (по умолчанию %1).", Defaults::kDefaultUpper,
     kUpperMin, kUpperMax, [](CommandLine& l, int v) { l.settings.AMax = v; }},
    {"b-lower", "Нижняя настройка коэффициента B (по умолчанию %1).", Defaults::kDefaultLower,
     kLowerMin, kLowerMax, [](CommandLine& l, int v) { l.settings.BMin = v; }},
    {"b-upper", "Верхняя настройка коэффициента B (по умолчанию %1).", Defaults::kDefaultUpper,
     kUpperMin, kUpperMax, [](CommandLine& l, int v) { l.settings.BMax = v; }},
    {"c-lower", "Нижняя настройка коэффициента C (по умолчанию %1).", Defaults::kDefaultLower,
     kLowerMin, kLowerMax, [](CommandLine& l, int v) { l.settings.CMin = v; }},
    {"c-upper", "Верхняя настройка коэффициента C (по умолчанию %1).", Defaults::kDefaultUpper,
     kUpperMin, kUpperMax, [](CommandLine& l, int v) { l.settings.CMax = v; }},
    {"first-card", "Номер первой карточки (по умолчанию %1).", Defaults::kDefaultFirstCard,
     kFirstCardMin, kFirstCardMax, [](CommandLine& l, int v) { l.settings.CardCounter = v - 1; }},
    {"set",
     "Номер комплекта: с другим номером другие листы (по умолчанию %1, листы кнопки "
     "«Создать карточки»).",
     0, 0, class_set_limits::kSetNumberMax, [](CommandLine& l, int v) { l.set.setNumber = v; }},
}};

// An argument as the one-line error message shows it: controls become "?".
QString Shown(QString argument) {
    for (QChar& ch : argument)
        if (ch.category() == QChar::Other_Control) ch = QLatin1Char('?');
    return argument;
}

CommandLine Error(const QString& text) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.text = text;
    return line;
}

// QCommandLineParser's own messages are English; the program speaks Russian.
QString ParseErrorText(const QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        return QStringLiteral("неизвестный параметр «%1%2»; список параметров: quadcards --help")
            .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), Shown(name));
    }
    for (const QString& argument : arguments)
        if (argument.startsWith(QLatin1Char('-')) && !argument.contains(QLatin1Char('=')) &&
            arguments.endsWith(argument))
            return QStringLiteral("у параметра «%1» нет значения").arg(Shown(argument));
    return QStringLiteral("неверная командная строка: %1").arg(Shown(parser.errorText()));
}

// What --help says after the options: how the settings draw, and the exit
// statuses.
QString HelpFooter() {
    return QStringLiteral(
               "\nКоэффициент берётся из промежутка от нижней настройки L до L + 2·U − 1,\n"
               "где U — верхняя; при U = 0 он всегда равен L. По умолчанию (%1 и %2) —\n"
               "от %1 до %3.\n"
               "\n«--load FILE» вместе с «--pdf» или «--json» выгружает сохранённый файл\n"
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

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Карточки с заданиями по алгебре: квадратные уравнения.\n"
        "Без параметров открывается окно программы; --pdf и --json выгружают листы без окна."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"},
                                  QStringLiteral("Показать эту справку."));
    const QCommandLineOption version(QStringList{"v", "version"},
                                     QStringLiteral("Показать версию программы."));
    const QCommandLineOption pdf(QStringLiteral("pdf"),
                                 QStringLiteral("Записать листы в PDF-файл FILE, по листу на "
                                                "страницу A4; «-» — на стандартный вывод."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QStringLiteral("Вывести листы в формате JSON на стандартный вывод."));
    const QCommandLineOption noRepeat(
        QStringLiteral("no-repeat"),
        QStringLiteral("Без повторов: уравнение, кратное уже выданному, не повторяется, пока "
                       "диапазоны не исчерпаны, и никогда на одном листе."));
    const QCommandLineOption answers(
        QStringLiteral("answers"),
        QStringLiteral("Ответы в PDF: beside — рядом с карточками (по умолчанию), separate — "
                       "отдельными страницами после листов."),
        QStringLiteral("WHERE"));
    const QCommandLineOption load(
        QStringLiteral("load"),
        QStringLiteral("Выгрузить сохранённый файл листа или комплекта FILE вместо новых листов."),
        QStringLiteral("FILE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(pdf);
    parser.addOption(json);
    parser.addOption(noRepeat);
    parser.addOption(answers);
    parser.addOption(load);
    std::vector<QCommandLineOption> integers;
    for (const IntegerOption& o : kIntegerOptions) {
        integers.emplace_back(QString::fromLatin1(o.name),
                              QString::fromUtf8(o.description).arg(o.defaultValue) +
                                  QStringLiteral(" Можно от %1 до %2.").arg(o.min).arg(o.max),
                              QStringLiteral("N"));
        parser.addOption(integers.back());
    }

    if (!parser.parse(arguments)) return Error(ParseErrorText(parser, arguments));
    if (parser.isSet(help)) {
        CommandLine line;
        line.action = CommandLine::Action::Help;
        // Qt writes the headings of its help in English.
        line.text = parser.helpText()
                        .replace(QStringLiteral("Usage:"), QStringLiteral("Использование:"))
                        // The entry parses before any application object names the program.
                        .replace(QStringLiteral("<executable_name>"), QStringLiteral("quadcards"))
                        .replace(QStringLiteral("[options]"), QStringLiteral("[параметры]"))
                        .replace(QStringLiteral("Options:"), QStringLiteral("Параметры:")) +
                    HelpFooter();
        return line;
    }
    if (parser.isSet(version)) {
        CommandLine line;
        line.action = CommandLine::Action::Version;
        return line;
    }
    if (!parser.positionalArguments().isEmpty())
        return Error(QStringLiteral("лишний аргумент «%1»; список параметров: quadcards --help")
                         .arg(Shown(parser.positionalArguments().constFirst())));

    CommandLine line;
    line.pdfPath = parser.value(pdf);
    line.json = parser.isSet(json);
    if (parser.isSet(pdf) && line.pdfPath.isEmpty())
        return Error(QStringLiteral("у параметра «--pdf» пустое имя файла"));
    bool anyInteger = false;
    for (std::size_t i = 0; i < kIntegerOptions.size(); ++i) {
        const IntegerOption& o = kIntegerOptions[i];
        if (!parser.isSet(integers[i])) continue;
        anyInteger = true;
        const QString text = parser.value(integers[i]);
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < o.min || value > o.max)
            return Error(QStringLiteral("параметр «--%1»: нужно целое число от %2 до %3, а не «%4»")
                             .arg(QString::fromLatin1(o.name))
                             .arg(o.min)
                             .arg(o.max)
                             .arg(Shown(text)));
        o.apply(line, value);
    }
    line.set.noRepeat = parser.isSet(noRepeat);
    if (parser.isSet(answers)) {
        const QString where = parser.value(answers);
        if (where == QLatin1String("separate"))
            line.set.answers = AnswerPlacement::Separate;
        else if (where != QLatin1String("beside"))
            return Error(
                QStringLiteral("параметр «--answers»: нужно beside или separate, а не «%1»")
                    .arg(Shown(where)));
    }
    const bool exporting = parser.isSet(pdf) || line.json;
    if (parser.isSet(load)) {
        line.loadPath = parser.value(load);
        if (line.loadPath.isEmpty())
            return Error(QStringLiteral("у параметра «--load» пустое имя файла"));
        if (!exporting)
            return Error(QStringLiteral("«--load» действует только вместе с «--pdf» или «--json»"));
        if (anyInteger || parser.isSet(noRepeat))
            return Error(QStringLiteral(
                "параметры листов не действуют вместе с «--load»: лист берётся из файла"));
    }
    if (line.json && StreamDescriptor(line.pdfPath) == STDOUT_FILENO)
        return Error(QStringLiteral("«--json» и «--pdf» не могут писать оба на стандартный вывод"));
    if ((anyInteger || parser.isSet(noRepeat) || parser.isSet(answers)) && !exporting)
        return Error(QStringLiteral(
            "параметры листов действуют только вместе с «--pdf» или «--json»; справка: "
            "quadcards --help"));
    line.action = exporting ? CommandLine::Action::Export : CommandLine::Action::Windows;
    return line;
}
