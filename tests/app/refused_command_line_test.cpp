// Every refusal of the command line, word for word: the one line on standard
// error, status 2, nothing on standard output; where a line has two faults,
// which one it names. And what --help and --version win over.
#include <gtest/gtest.h>

#include "common/run_program.h"

using namespace Qt::StringLiterals;

namespace {

// Under C.UTF-8 the messages are Russian, as the texts below are written, whatever the locale of
// the machine that runs the tests.
ProgramRun Quadcards(const QStringList& arguments) {
    return RunQuadcards(arguments, {.environment = {{u"LC_ALL"_s, u"C.UTF-8"_s}}});
}

// The option is given as the message shows it, not as it was typed: "-bogus" is named "--bogus",
// while the one-letter "-x" keeps its dash. A control character comes out as "?", so "--bo", the
// byte 1 and "gus" read "--bo?gus", and the message stays one line of plain text.
QString Unknown(const QString& option) {
    return u"неизвестный параметр «%1»; список параметров: quadcards --help"_s.arg(option);
}

// A lone "-" is an argument and not an option, and after "--" even "--x" is one, so it is called
// stray and not unknown. A stray argument is named before a bad value: "extra" wins over "--sheets
// 0" on the same line.
QString Stray(const QString& argument) {
    return u"лишний аргумент «%1»; список параметров: quadcards --help"_s.arg(argument);
}

// For an option at the very end of the line, with nothing after it to take. A value that is there
// but empty, as in "--pdf=", is another fault and has another text.
QString NoValue(const QString& option) {
    return u"у параметра «%1» нет значения"_s.arg(option);
}

// "--pdf=" and "--pdf" followed by an empty argument are the same fault. The name for --pdf is
// looked at before the numbers, so it wins over "--sheets x", but the name for --load comes after
// the placement: with "--answers x" on the line, --answers is named.
QString EmptyName(const QString& option) {
    return u"у параметра «%1» пустое имя файла"_s.arg(option);
}

// Words and fractions get the same text as numbers out of range, so "many", "2.5" and 1001 are all
// refused alike. The lower ends of the coefficients go from -30 to 0 and the upper ends from 0 to
// 30, hence 1 is too much for --a-lower and -1 too little for --b-upper. The value is filled in
// last, so that no later arg() can replace anything inside it.
QString NotInRange(const QString& option, int min, int max, const QString& value) {
    return u"параметр «%1»: нужно целое число от %2 до %3, а не «%4»"_s.arg(option)
        .arg(min)
        .arg(max)
        .arg(value);
}

// Repeats are looked for over the whole line before the values: "--sheets 0 --first-card 1
// --first-card 2" names --first-card, although --sheets is bad and comes earlier. Of two repeated
// options the one first in the program's own order is named, so --sheets wins over --set.
// "--sheets=2" and "-sheets 2" count as the same option, and a flag without a value may not be
// repeated either.
QString Repeated(const QString& option) {
    return u"параметр «%1» повторяется: его можно задать только один раз"_s.arg(option);
}

// An empty value is refused like any other wrong word. The placement is looked at after the
// numbers, so "--answers x --sheets 0" names --sheets.
QString NotAPlace(const QString& value) {
    return u"параметр «--answers»: нужно beside, separate или solutions, а не «%1»"_s.arg(value);
}

// Covers the form of the value alone: zero, a range that runs backwards, an open end, a sign, a
// third number and capital letters. A well-formed range that the set is too short for is refused
// with another text, which names the number of pages.
QString NotPages(const QString& value) {
    return u"параметр «--pages»: нужно all, cards, key или страницы N-M (с N по M, считая с 1), а "
           u"не «%1»"_s.arg(value);
}

// For --json as the only output. "--pages cards" with no output at all gets kSheetOptionsAlone
// instead.
const QString kPagesWithoutPages =
    u"«--pages» действует только вместе с «--pdf» или «--odt»: JSON всегда хранит все листы"_s;

// "beside" is also what holds without --answers, so --json --name-line is refused the same way
// with the placement written out and without it.
const QString kNameLineBesideAnswers =
    u"«--name-line» действует только вместе с «--answers separate» или «--answers solutions»: "
    u"рядом с ответами места для строки нет"_s;

// Used for --title, --date and --font-size, both with "--look classic" written out and with no
// --look on the line.
QString OnlyTextbook(const QString& option) {
    return u"«%1» действует только вместе с «--look textbook»"_s.arg(option);
}

// Comes before kDrawingWithLoad: "--load a.json --sheets 2" lacks an output and is told so first.
// A bad value goes before both, so "--sheets x" is named even beside --load.
const QString kLoadAlone = u"«--load» действует только вместе с «--pdf», «--odt» или «--json»"_s;
// For options that say what to draw, such as --set and --no-repeat, once --load has an output to
// go with.
const QString kDrawingWithLoad =
    u"параметры листов не действуют вместе с «--load»: лист берётся из файла"_s;
// "-", "/dev/stdout" and "/dev/fd/1" all mean standard output, and two formats on one stream could
// not be told apart. The rows with --odt write their texts out; in the one with --pdf the message
// names --pdf first although the line has --odt first.
const QString kBothOnStandardOutput =
    u"«--json» и «--pdf» не могут писать оба на стандартный вывод"_s;
QString NotAnAddress(const QString& value) {
    return u"параметр «--serve»: нужно [АДРЕС:]ПОРТ — порт от 0 до 65535, адрес цифрами "
           u"(127.0.0.1, 0.0.0.0, [::1]), а не «%1»"_s.arg(value);
}
// The same text whether --serve meets an output, a sheet option or --load. Beside a bad
// --serve-max-sheets the value's own refusal is given.
const QString kServeWithOthers =
    u"«--serve» не сочетается с выгрузкой и параметрами листов: их задаёт каждый запрос"_s;

// Comes after the values are checked: "--sheets 2" alone gets this text, but "--sheets x" alone is
// told about its x.
const QString kSheetOptionsAlone =
    u"параметры листов действуют только вместе с «--pdf», «--odt» или «--json»; справка: quadcards --help"_s;

}  // namespace

TEST(RefusedCommandLine, SaysExactlyWhatIsWrong) {
    // Rows with two faults fix the order of the checks, so moving a check in the program can break
    // a row whose own option did not change. After "неверная командная строка:" stand Qt's own
    // English words, which depend on Qt. In a list of kinds the message names just the one at
    // fault: "complete,vieta-sum" with --exam gives vieta-sum. A title of 81 letters is one over
    // the limit, and the invisible characters U+001B and U+200B are named by their code.
    const struct {
        // One element is one argument, so empty names, tabs and newlines are written here without
        // any quoting.
        QStringList arguments;
        // The message without "quadcards: " before it and the newline after it; the loop adds
        // both.
        QString says;
    } cases[] = {
        {{u"--bogus"_s}, Unknown(u"--bogus"_s)},
        {{u"-x"_s}, Unknown(u"-x"_s)},
        {{u"-bogus"_s}, Unknown(u"--bogus"_s)},  // one dash, a long name
        {{u"--лист"_s}, Unknown(u"--лист"_s)},
        {{u"--bo\x01gus"_s}, Unknown(u"--bo?gus"_s)},
        {{u"--help"_s, u"--bogus"_s}, Unknown(u"--bogus"_s)},
        {{u"--json=1"_s}, u"неверная командная строка: Unexpected value after '--json'."_s},
        {{u"--pdf"_s}, NoValue(u"--pdf"_s)},
        {{u"--json"_s, u"--sheets"_s}, NoValue(u"--sheets"_s)},
        {{u"--load"_s}, NoValue(u"--load"_s)},
        {{u"--json"_s, u"extra"_s}, Stray(u"extra"_s)},
        {{u"-"_s}, Stray(u"-"_s)},
        {{u"--json"_s, u"--"_s, u"--x"_s}, Stray(u"--x"_s)},
        {{u"--json"_s, u"ex\ttra"_s}, Stray(u"ex?tra"_s)},
        {{u"--json"_s, u"extra"_s, u"--sheets"_s, u"0"_s}, Stray(u"extra"_s)},
        {{u"--pdf="_s}, EmptyName(u"--pdf"_s)},
        {{u"--pdf"_s, u""_s, u"--sheets"_s, u"x"_s}, EmptyName(u"--pdf"_s)},
        {{u"--load"_s, u""_s, u"--json"_s}, EmptyName(u"--load"_s)},
        {{u"--json"_s, u"--sheets"_s, u"0"_s}, NotInRange(u"--sheets"_s, 1, 1000, u"0"_s)},
        {{u"--json"_s, u"--sheets"_s, u"1001"_s}, NotInRange(u"--sheets"_s, 1, 1000, u"1001"_s)},
        {{u"--json"_s, u"--sheets"_s, u"many"_s}, NotInRange(u"--sheets"_s, 1, 1000, u"many"_s)},
        {{u"--json"_s, u"--sheets"_s, u"1\n2"_s}, NotInRange(u"--sheets"_s, 1, 1000, u"1?2"_s)},
        {{u"--json"_s, u"--a-lower"_s, u"1"_s}, NotInRange(u"--a-lower"_s, -30, 0, u"1"_s)},
        {{u"--json"_s, u"--a-upper"_s, u"31"_s}, NotInRange(u"--a-upper"_s, 0, 30, u"31"_s)},
        {{u"--json"_s, u"--b-lower"_s, u"-31"_s}, NotInRange(u"--b-lower"_s, -30, 0, u"-31"_s)},
        {{u"--json"_s, u"--b-upper"_s, u"-1"_s}, NotInRange(u"--b-upper"_s, 0, 30, u"-1"_s)},
        {{u"--json"_s, u"--c-lower"_s, u"x"_s}, NotInRange(u"--c-lower"_s, -30, 0, u"x"_s)},
        {{u"--json"_s, u"--c-upper"_s, u"2.5"_s}, NotInRange(u"--c-upper"_s, 0, 30, u"2.5"_s)},
        {{u"--json"_s, u"--first-card"_s, u"0"_s}, NotInRange(u"--first-card"_s, 1, 1000, u"0"_s)},
        {{u"--json"_s, u"--first-card"_s, u"1001"_s},
         NotInRange(u"--first-card"_s, 1, 1000, u"1001"_s)},
        {{u"--json"_s, u"--set"_s, u"-1"_s}, NotInRange(u"--set"_s, 0, 999999, u"-1"_s)},
        {{u"--json"_s, u"--set"_s, u"1000000"_s}, NotInRange(u"--set"_s, 0, 999999, u"1000000"_s)},
        // The options' own order names the fault, not the line's.
        {{u"--json"_s, u"--a-lower"_s, u"1"_s, u"--sheets"_s, u"0"_s},
         NotInRange(u"--sheets"_s, 1, 1000, u"0"_s)},
        // An option given twice, whatever its values, before any value is
        // looked at: otherwise only the last would be.
        {{u"--json"_s, u"--sheets"_s, u"5"_s, u"--sheets"_s, u"x"_s}, Repeated(u"--sheets"_s)},
        {{u"--json"_s, u"--sheets"_s, u"0"_s, u"--sheets"_s, u"3"_s}, Repeated(u"--sheets"_s)},
        {{u"--json"_s, u"--a-upper"_s, u"5"_s, u"--sheets"_s, u"2"_s, u"--a-upper"_s, u"5"_s},
         Repeated(u"--a-upper"_s)},
        {{u"--json"_s, u"--sheets=2"_s, u"-sheets"_s, u"2"_s}, Repeated(u"--sheets"_s)},
        {{u"--json"_s, u"--kind"_s, u"bogus"_s, u"--kind"_s, u"roots"_s}, Repeated(u"--kind"_s)},
        {{u"--json"_s, u"--answers"_s, u"x"_s, u"--answers"_s, u"beside"_s},
         Repeated(u"--answers"_s)},
        {{u"--pdf"_s, u"-"_s, u"--pdf"_s, u"-"_s}, Repeated(u"--pdf"_s)},
        {{u"--odt"_s, u"-"_s, u"--odt"_s, u"/dev/null"_s}, Repeated(u"--odt"_s)},
        {{u"--json"_s, u"--json"_s}, Repeated(u"--json"_s)},
        {{u"--json"_s, u"--no-repeat"_s, u"--no-repeat"_s}, Repeated(u"--no-repeat"_s)},
        {{u"--json"_s, u"--name-line"_s, u"--answers"_s, u"separate"_s, u"--name-line"_s},
         Repeated(u"--name-line"_s)},
        {{u"--load"_s, u"a.json"_s, u"--json"_s, u"--load"_s, u"b.json"_s}, Repeated(u"--load"_s)},
        {{u"--json"_s, u"--set"_s, u"1"_s, u"--sheets"_s, u"1"_s, u"--set"_s, u"2"_s, u"--sheets"_s,
          u"2"_s},
         Repeated(u"--sheets"_s)},
        {{u"--json"_s, u"--sheets"_s, u"0"_s, u"--first-card"_s, u"1"_s, u"--first-card"_s, u"2"_s},
         Repeated(u"--first-card"_s)},
        {{u"--json"_s, u"--answers"_s, u"x"_s}, NotAPlace(u"x"_s)},
        {{u"--json"_s, u"--answers"_s, u""_s}, NotAPlace(u""_s)},
        {{u"--json"_s, u"--answers"_s, u"x"_s, u"--sheets"_s, u"0"_s},
         NotInRange(u"--sheets"_s, 1, 1000, u"0"_s)},
        {{u"--load"_s, u""_s, u"--json"_s, u"--answers"_s, u"x"_s}, NotAPlace(u"x"_s)},
        {{u"--load"_s, u"a.json"_s}, kLoadAlone},
        {{u"--load"_s, u"a.json"_s, u"--sheets"_s, u"2"_s}, kLoadAlone},
        {{u"--load"_s, u"a.json"_s, u"--sheets"_s, u"x"_s, u"--json"_s},
         NotInRange(u"--sheets"_s, 1, 1000, u"x"_s)},
        {{u"--load"_s, u"a.json"_s, u"--json"_s, u"--set"_s, u"2"_s}, kDrawingWithLoad},
        {{u"--load"_s, u"a.json"_s, u"--json"_s, u"--no-repeat"_s}, kDrawingWithLoad},
        {{u"--load"_s, u"a.json"_s, u"--json"_s, u"--pdf"_s, u"-"_s}, kBothOnStandardOutput},
        {{u"--json"_s, u"--pdf"_s, u"-"_s}, kBothOnStandardOutput},
        {{u"--json"_s, u"--pdf"_s, u"/dev/stdout"_s}, kBothOnStandardOutput},
        {{u"--json"_s, u"--pdf"_s, u"/dev/fd/1"_s}, kBothOnStandardOutput},
        {{u"--odt"_s, u"-"_s, u"--json"_s},
         u"«--json» и «--odt» не могут писать оба на стандартный вывод"_s},
        {{u"--odt"_s, u"/dev/stdout"_s, u"--pdf"_s, u"-"_s},
         u"«--pdf» и «--odt» не могут писать оба на стандартный вывод"_s},
        {{u"--odt"_s, u""_s}, u"у параметра «--odt» пустое имя файла"_s},
        {{u"--sheets"_s, u"2"_s}, kSheetOptionsAlone},
        {{u"--set"_s, u"3"_s}, kSheetOptionsAlone},
        {{u"--no-repeat"_s}, kSheetOptionsAlone},
        {{u"--answers"_s, u"separate"_s}, kSheetOptionsAlone},
        {{u"--sheets"_s, u"x"_s}, NotInRange(u"--sheets"_s, 1, 1000, u"x"_s)},
        {{u"--name-line"_s}, kSheetOptionsAlone},
        {{u"--json"_s, u"--name-line"_s}, kNameLineBesideAnswers},
        {{u"--json"_s, u"--name-line"_s, u"--answers"_s, u"beside"_s}, kNameLineBesideAnswers},
        {{u"--pdf"_s, u"-"_s, u"--pages"_s, u"x"_s}, NotPages(u"x"_s)},
        {{u"--pdf"_s, u"-"_s, u"--pages"_s, u""_s}, NotPages(u""_s)},
        {{u"--pdf"_s, u"-"_s, u"--pages"_s, u"0"_s}, NotPages(u"0"_s)},
        {{u"--pdf"_s, u"-"_s, u"--pages"_s, u"5-3"_s}, NotPages(u"5-3"_s)},
        {{u"--pdf"_s, u"-"_s, u"--pages"_s, u"2-"_s}, NotPages(u"2-"_s)},
        {{u"--pdf"_s, u"-"_s, u"--pages"_s, u"-2"_s}, NotPages(u"-2"_s)},
        {{u"--pdf"_s, u"-"_s, u"--pages"_s, u"1-2-3"_s}, NotPages(u"1-2-3"_s)},
        {{u"--pdf"_s, u"-"_s, u"--pages"_s, u"+2"_s}, NotPages(u"+2"_s)},
        {{u"--pdf"_s, u"-"_s, u"--pages"_s, u"KEY"_s}, NotPages(u"KEY"_s)},
        {{u"--odt"_s, u"-"_s, u"--pages"_s, u"1\n2"_s}, NotPages(u"1?2"_s)},
        {{u"--json"_s, u"--pages"_s, u"key"_s}, kPagesWithoutPages},
        {{u"--pages"_s, u"cards"_s}, kSheetOptionsAlone},
        {{u"--look"_s, u"textbook"_s}, kSheetOptionsAlone},
        {{u"--json"_s, u"--look"_s, u"modern"_s},
         u"параметр «--look»: нужно classic или textbook, а не «modern»"_s},
        {{u"--json"_s, u"--title"_s, u"Работа"_s}, OnlyTextbook(u"--title"_s)},
        {{u"--json"_s, u"--kind"_s, u"vieta-other"_s, u"--look"_s, u"classic"_s},
         u"«--kind vieta-other»: задания в предложениях ставятся только в оформлении учебника, "
         u"«--look classic» для них нет"_s},
        {{u"--json"_s, u"--kind"_s, u"reduced,nonstandard,vieta-guess"_s, u"--look"_s,
          u"classic"_s},
         u"«--kind vieta-guess»: задания в предложениях ставятся только в оформлении учебника, "
         u"«--look classic» для них нет"_s},
        {{u"--json"_s, u"--kind"_s, u"vieta-compose"_s, u"--exam"_s, u"sum"_s},
         u"«--exam» не сочетается с «--kind vieta-compose»: у заданий по теореме Виета свои "
         u"ответы, ответить одним числом нельзя"_s},
        {{u"--json"_s, u"--exam"_s, u"smaller"_s, u"--kind"_s, u"complete,vieta-sum"_s},
         u"«--exam» не сочетается с «--kind vieta-sum»: у заданий по теореме Виета свои ответы, "
         u"ответить одним числом нельзя"_s},
        {{u"--json"_s, u"--look"_s, u"classic"_s, u"--date"_s}, OnlyTextbook(u"--date"_s)},
        {{u"--json"_s, u"--font-size"_s, u"large"_s}, OnlyTextbook(u"--font-size"_s)},
        {{u"--json"_s, u"--look"_s, u"textbook"_s, u"--font-size"_s, u"huge"_s},
         u"параметр «--font-size»: нужно normal или large, а не «huge»"_s},
        {{u"--json"_s, u"--look"_s, u"textbook"_s, u"--title"_s, u""_s},
         u"параметр «--title»: заголовок пуст"_s},
        {{u"--json"_s, u"--look"_s, u"textbook"_s, u"--title="_s + QString(81, u'я')},
         u"параметр «--title»: заголовок длиннее 80 символов"_s},
        {{u"--json"_s, u"--look"_s, u"textbook"_s, u"--title"_s, u"a\x1b[2Jb"_s},
         u"параметр «--title»: в заголовке недопустимый символ U+001B"_s},
        {{u"--json"_s, u"--look"_s, u"textbook"_s, u"--title"_s, u"a\u200Bb"_s},
         u"параметр «--title»: в заголовке недопустимый символ U+200B"_s},
        {{u"--serve"_s}, NoValue(u"--serve"_s)},
        {{u"--serve"_s, u""_s}, NotAnAddress(u""_s)},
        {{u"--serve"_s, u"http"_s}, NotAnAddress(u"http"_s)},
        {{u"--serve"_s, u"65536"_s}, NotAnAddress(u"65536"_s)},
        {{u"--serve"_s, u"+80"_s}, NotAnAddress(u"+80"_s)},
        {{u"--serve"_s, u"localhost:8080"_s}, NotAnAddress(u"localhost:8080"_s)},
        {{u"--serve"_s, u"127.0.0.1:"_s}, NotAnAddress(u"127.0.0.1:"_s)},
        {{u"--serve"_s, u"256.0.0.1:80"_s}, NotAnAddress(u"256.0.0.1:80"_s)},
        {{u"--serve"_s, u"::1:8080"_s}, NotAnAddress(u"::1:8080"_s)},
        {{u"--serve"_s, u"[127.0.0.1]:80"_s}, NotAnAddress(u"[127.0.0.1]:80"_s)},
        {{u"--serve"_s, u"8080\n"_s}, NotAnAddress(u"8080?"_s)},
        {{u"--serve-max-sheets"_s, u"5"_s},
         u"«--serve-max-sheets» действует только вместе с «--serve»"_s},
        {{u"--serve"_s, u"8080"_s, u"--serve-max-sheets"_s, u"0"_s},
         NotInRange(u"--serve-max-sheets"_s, 1, 1000, u"0"_s)},
        {{u"--serve"_s, u"8080"_s, u"--json"_s}, kServeWithOthers},
        {{u"--serve"_s, u"8080"_s, u"--sheets"_s, u"3"_s}, kServeWithOthers},
        {{u"--serve"_s, u"8080"_s, u"--answers"_s, u"separate"_s}, kServeWithOthers},
        {{u"--serve"_s, u"8080"_s, u"--load"_s, u"a.json"_s}, kServeWithOthers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ProgramRun run = Quadcards(c.arguments);
        // Status 2 holds for every row, whatever the fault, and sets a bad command line apart from
        // a sheet file that is refused with 4.
        EXPECT_EQ(run.status, 2);
        // Equality and not a search for the text: a second line about the other fault of the same
        // command line would fail the row.
        EXPECT_EQ(run.err.toStdString(), (u"quadcards: "_s + c.says + u'\n').toStdString());
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// --help and --version answer before anything else of the line is looked at,
// --help first; only a line Qt cannot read at all is refused before them.
TEST(RefusedCommandLine, HelpAndVersionWinOverTheRest) {
    // Each line has something that would otherwise be refused or answered differently: a stray
    // argument, --json and --pdf both on standard output, a bad --sheets. "--version -h" still
    // gives the help, so the order on the line does not matter between the two.
    const struct {
        QStringList arguments;
        // Only the beginning, in UTF-8 bytes. "quadcards " with its space stops before the version
        // number, so a new version does not change the test.
        const char* startsWith;
    } cases[] = {
        {{u"--help"_s, u"extra"_s}, "Использование: quadcards"},
        {{u"--help"_s, u"--version"_s}, "Использование: quadcards"},
        {{u"--version"_s, u"-h"_s}, "Использование: quadcards"},
        {{u"--help"_s, u"--json"_s, u"--pdf"_s, u"-"_s}, "Использование: quadcards"},
        {{u"--version"_s, u"--sheets"_s, u"x"_s}, "quadcards "},
        {{u"-v"_s, u"--json"_s, u"extra"_s}, "quadcards "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ProgramRun run = Quadcards(c.arguments);
        // Zero although the rest of the line is wrong: the answer counts as a success.
        EXPECT_EQ(run.status, 0);
        // The failure message shows the first 80 bytes and not the whole help.
        EXPECT_TRUE(run.out.startsWith(c.startsWith)) << run.out.left(80).toStdString();
        // The faults on the line must not be mentioned beside the answer either.
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}
