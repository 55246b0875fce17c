// The language of the command line's texts: the system's for messages as
// gettext chooses it, when the program has a catalog for it, Russian under
// any other and under C; --lang over both. help.txt and help_en.txt beside
// this file are the two helps, byte for byte.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/exit_status.h"
#include "common/run_program.h"

using namespace Qt::StringLiterals;

namespace {

// EXPECT_TRUE records a file that will not open but does not stop the test: readAll then gives no
// bytes, and the comparisons with the help fail as well. The file is opened without
// QIODevice::Text, so that its line ends are compared as they stand.
QByteArray FileText(const char* path) {
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

}  // namespace

TEST(Language, TheHelpInTheLanguageChosen) {
    // Both texts are locals of the test because the rows below refer to them. They must be
    // declared before the table and outlive the loop.
    const QByteArray russian = FileText(QUADCARDS_HELP_TEXT);
    const QByteArray english = FileText(QUADCARDS_HELP_EN_TEXT);
    // The rows follow gettext's precedence. LC_ALL goes over LC_MESSAGES, and that over LANG.
    // LANGUAGE goes over the locale, but not when the locale is C: with LANG=C.UTF-8, LANGUAGE=en
    // still gives Russian. In "de:en:ru" the German has no catalog, so the next entry, English, is
    // taken; "de" alone under en_US leaves nothing to take and falls back to Russian.
    const struct {
        Environment environment;
        QStringList arguments;
        // A reference, not a copy: each row points at one of the two arrays read above.
        const QByteArray& help;
    } cases[] = {
        {{}, {u"--help"_s}, russian},
        {{{u"LANG"_s, u"C"_s}}, {u"--help"_s}, russian},
        {{{u"LC_ALL"_s, u"POSIX"_s}}, {u"--help"_s}, russian},
        {{{u"LANG"_s, u"C.UTF-8"_s}, {u"LANGUAGE"_s, u"en"_s}}, {u"--help"_s}, russian},
        {{{u"LANG"_s, u"de_DE.UTF-8"_s}}, {u"--help"_s}, russian},
        {{{u"LANG"_s, u"ru_RU.UTF-8"_s}}, {u"--help"_s}, russian},
        {{{u"LANG"_s, u"en_US.UTF-8"_s}, {u"LANGUAGE"_s, u"de"_s}}, {u"--help"_s}, russian},
        {{{u"LANG"_s, u"en_US.UTF-8"_s}}, {u"--help"_s}, english},
        {{{u"LANG"_s, u"ru_RU.UTF-8"_s}, {u"LC_ALL"_s, u"en_GB.UTF-8"_s}}, {u"--help"_s}, english},
        {{{u"LANG"_s, u"ru_RU.UTF-8"_s}, {u"LC_MESSAGES"_s, u"en_US"_s}}, {u"--help"_s}, english},
        {{{u"LANG"_s, u"ru_RU.UTF-8"_s}, {u"LANGUAGE"_s, u"de:en:ru"_s}}, {u"--help"_s}, english},
        {{}, {u"--lang"_s, u"en"_s, u"--help"_s}, english},
        {{{u"LANG"_s, u"C"_s}}, {u"-h"_s, u"--lang=en"_s}, english},
        {{{u"LANG"_s, u"en_US.UTF-8"_s}}, {u"--lang"_s, u"ru"_s, u"--help"_s}, russian},
        {{{u"LC_ALL"_s, u"C"_s}}, {u"--lang"_s, u"ru"_s, u"--help"_s}, russian},
    };
    for (const auto& c : cases) {
        QString environment;
        // Most rows differ only by their environment, so the trace writes it before the arguments
        // as a shell would: "LANG=C -h --lang=en".
        for (const auto& [name, value] : c.environment) environment += name + u'=' + value + u' ';
        SCOPED_TRACE((environment + c.arguments.join(u' ')).toStdString());
        const ProgramRun run = RunQuadcards(c.arguments, {.environment = c.environment});
        EXPECT_EQ(run.status, 0);
        // Compared as std::string, so that a failure prints readable text rather than a list of
        // bytes.
        EXPECT_EQ(run.out.toStdString(), c.help.toStdString());
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

// A language the program has no catalog for is refused like any other
// value, in the system's language.
TEST(Language, RefusalsInTheLanguageChosen) {
    // A --lang that is itself refused cannot choose the language, while a valid one also governs
    // the complaints about other options: "--lang en" with "--sheets 0" answers in English under
    // an empty environment. The last three rows go through the Russian plural forms: 1 страница, 2
    // страницы, 5 страниц. Without --sheets the set has one page.
    const struct {
        Environment environment;
        QStringList arguments;
        QString says;
    } cases[] = {
        {{}, {u"--lang"_s, u"fr"_s}, u"параметр «--lang»: нужно ru или en, а не «fr»"_s},
        {{{u"LANG"_s, u"en_US.UTF-8"_s}},
         {u"--lang"_s, u"fr"_s},
         u"option \"--lang\": needs ru or en, not \"fr\""_s},
        {{},
         {u"--lang"_s, u"en"_s, u"--json"_s, u"--sheets"_s, u"0"_s},
         u"option \"--sheets\": needs a whole number from 1 to 1000, not \"0\""_s},
        {{{u"LANG"_s, u"en_US.UTF-8"_s}},
         {u"--lang"_s, u"ru"_s, u"--bogus"_s},
         u"неизвестный параметр «--bogus»; список параметров: quadcards --help"_s},
        {{{u"LANG"_s, u"en_US.UTF-8"_s}},
         {u"--pdf"_s, u"-"_s, u"--pages"_s, u"9"_s},
         u"option \"--pages 9\": the set has only 1 page"_s},
        {{},
         {u"--pdf"_s, u"-"_s, u"--pages"_s, u"9"_s},
         u"параметр «--pages 9»: в комплекте всего 1 страница"_s},
        {{},
         {u"--pdf"_s, u"-"_s, u"--sheets"_s, u"2"_s, u"--pages"_s, u"9"_s},
         u"параметр «--pages 9»: в комплекте всего 2 страницы"_s},
        {{},
         {u"--pdf"_s, u"-"_s, u"--sheets"_s, u"5"_s, u"--pages"_s, u"9"_s},
         u"параметр «--pages 9»: в комплекте всего 5 страниц"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ProgramRun run = RunQuadcards(c.arguments, {.environment = c.environment});
        EXPECT_EQ(run.status, kExitBadInput);
        EXPECT_TRUE(run.out.isEmpty());
        // Equality of the whole stream, prefix and final newline included, also rules out a second
        // line or a stray warning.
        EXPECT_EQ(run.err.toStdString(), (u"quadcards: "_s + c.says + u'\n').toStdString());
    }
}

// Why a sheet file is refused, why the ranges admit no equation and why a
// file could not be written: in the system's language too.
TEST(Language, WhyAFileOrTheRangesFailInTheLanguageChosen) {
    QTemporaryDir dir;
    const QString empty = dir.filePath(u"empty.json"_s);
    const QString noSheets = dir.filePath(u"none.json"_s);
    // Opening for writing creates the file with no bytes in it, and the temporary QFile closes it
    // at the end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    QFile none(noSheets);
    ASSERT_TRUE(none.open(QIODevice::WriteOnly));
    // Well-formed JSON with an empty list gets past the parser and fails the rule of 1 to 1000
    // sheets, which is another refusal than that of the empty file.
    none.write(R"({"sheets":[]})");
    // QFile buffers what is written; without the close the program could find the file still
    // empty.
    none.close();
    const Environment english{{u"LANG"_s, u"en_US.UTF-8"_s}};
    // Each row has its own status because the causes differ: a bad sheet file, ranges with no
    // equation, a failed write. For the empty ranges, "reduced" needs A = 1, and a range from 0 to
    // 0 leaves just A = 0, which no quadratic equation has. The write fails because the folder
    // "missing" is not there.
    const struct {
        Environment environment;
        QStringList arguments;
        int status;
        QString says;  // what the message starts with
    } cases[] = {
        {english, {u"--load"_s, empty, u"--json"_s}, kExitBadSheetFile, u"The file is empty."_s},
        {{}, {u"--load"_s, empty, u"--json"_s}, kExitBadSheetFile, u"Файл пуст."_s},
        {english,
         {u"--load"_s, noSheets, u"--json"_s},
         kExitBadSheetFile,
         u"File: \"sheets\" must hold 1 to 1000 sheets, not 0."_s},
        {english,
         {u"--json"_s, u"--kind"_s, u"reduced"_s, u"--a-lower"_s, u"-5"_s, u"--a-upper"_s, u"2"_s},
         kExitEmptyPool,
         u"The coefficients' ranges admit no equation of the kind \"reduced (a = 1)\". A is taken "
         u"only from −5 to −2, and such equations have A = 1. Change the range of A with the "
         u"options --a-lower and --a-upper."_s},
        {{},
         {u"--json"_s, u"--a-lower"_s, u"0"_s, u"--a-upper"_s, u"0"_s},
         kExitEmptyPool,
         u"При этих диапазонах коэффициентов нет ни одного уравнения с двумя различными корнями, "
         u"целыми или половинными. A всегда равен 0, а у таких уравнений A ≠ 0."_s},
        {english,
         {u"--pdf"_s, dir.filePath(u"missing/cards.pdf"_s)},
         kExitWriteFailed,
         u"Could not write the file \"%1\": "_s.arg(dir.filePath(u"missing/cards.pdf"_s))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ProgramRun run = RunQuadcards(c.arguments, {.environment = c.environment});
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.isEmpty());
        // Only the beginning is compared: the message about writing goes on after the colon, and
        // that part is not fixed here.
        EXPECT_TRUE(run.err.startsWith(u"quadcards: "_s + c.says)) << run.err.toStdString();
    }
}
