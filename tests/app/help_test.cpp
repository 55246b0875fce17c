// What the command line tells: the whole of --help as it stands, every
// option's range and default in it, what lower and upper mean, the exit
// statuses; and of an empty pool, the ranges in the way and their options,
// not a window the command line has not got.
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string_view>

#include "app/command_line.h"
#include "app/exit_status.h"
#include "common/run_program.h"
#include "generator/settings.h"
#include "sheet/set_limits.h"

using namespace Qt::StringLiterals;

namespace {

// The help with its wrapped lines joined: every run of blanks one space.
QString Help() {
    const ProgramRun run = RunQuadcards({u"--help"_s}, {.environment = {{u"LC_ALL"_s, u"C"_s}}});
    EXPECT_EQ(run.status, 0);
    return QString::fromUtf8(run.out).replace(QRegularExpression(u"\\s+"_s), u" "_s);
}

// From the option's name to the next option.
QString EntryOf(const QString& help, const QString& option) {
    const qsizetype start = help.indexOf(option + u" <"_s);
    const qsizetype end = help.indexOf(u" --"_s, start + option.size());
    return start < 0 ? QString() : help.mid(start, end - start);
}

}  // namespace

// Every byte, under each of its names; help.txt beside this file is the text.
TEST(Help, TheWholeTextAsItStands) {
    QFile file(QStringLiteral(QUADCARDS_HELP_TEXT));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray expected = file.readAll();
    for (const QString& name : {u"--help"_s, u"-h"_s, u"-help"_s}) {
        SCOPED_TRACE(name.toStdString());
        const ProgramRun run = RunQuadcards({name});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.toStdString(), expected.toStdString());
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

TEST(Help, EveryOptionWithItsRangeAndDefault) {
    using namespace settings_limits;
    using S = GeneratorSettings;
    const struct {
        const char* option;
        int defaultValue, min, max;
    } options[] = {
        {"--sheets", kDefaultExportSheets, 1, set_limits::kMaxSheets},
        {"--a-lower", S::kDefaultLower, kLowerMin, kLowerMax},
        {"--b-lower", S::kDefaultLower, kLowerMin, kLowerMax},
        {"--c-lower", S::kDefaultLower, kLowerMin, kLowerMax},
        {"--a-upper", S::kDefaultUpper, kUpperMin, kUpperMax},
        {"--b-upper", S::kDefaultUpper, kUpperMin, kUpperMax},
        {"--c-upper", S::kDefaultUpper, kUpperMin, kUpperMax},
        {"--first-card", S::kDefaultFirstCard, kFirstCardMin, kFirstCardMax},
    };
    const QString help = Help();
    for (const auto& o : options) {
        SCOPED_TRACE(o.option);
        const QString entry = EntryOf(help, QString::fromLatin1(o.option));
        EXPECT_TRUE(entry.contains(u"по умолчанию %1"_s.arg(o.defaultValue)))
            << entry.toStdString();
        EXPECT_TRUE(entry.contains(u"от %1 до %2"_s.arg(o.min).arg(o.max))) << entry.toStdString();
    }
    for (const char* option : {"--pdf <FILE>", "--json", "--load <FILE>", "«--pdf -»"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
}

TEST(Help, SaysWhatLowerAndUpperMeanAndEveryExitStatus) {
    const QString help = Help();
    EXPECT_TRUE(help.contains(u"от нижней настройки L до L + 2·U − 1, где U — верхняя"_s))
        << help.toStdString();
    const int last = GeneratorSettings::kDefaultLower + 2 * GeneratorSettings::kDefaultUpper - 1;
    EXPECT_TRUE(help.contains(
        u"По умолчанию (%1 и %2) — от %1 до %3."_s.arg(GeneratorSettings::kDefaultLower)
            .arg(GeneratorSettings::kDefaultUpper)
            .arg(last)));
    const QString statuses = help.mid(help.indexOf(u"Коды завершения:"_s));
    for (const auto& [status, says] :
         {std::pair{0, u"готово"_s},
          {kExitWriteFailed, u"не удалось записать файл"_s},
          {kExitBadInput, u"неверный параметр"_s},
          {kExitEmptyPool, u"при этих диапазонах нет ни одного уравнения"_s},
          {kExitBadSheetFile, u"файл листа (--load)"_s}})
        EXPECT_TRUE(statuses.contains(u" %1 %2"_s.arg(status).arg(says)))
            << status << ": " << statuses.toStdString();
    EXPECT_TRUE(statuses.contains(u"128 + номер сигнала"_s));
}

// Ranges that admit nothing of the kind: the message names the ranges in the
// way as they draw, what they never give where one condition says it, and
// the options of those ranges alone; no advice that already holds.
TEST(CommandLineMessages, AnEmptyPoolNamesTheRangesInTheWay) {
    const struct {
        QStringList arguments;
        const char* named;  // the coefficients whose options the message gives
        QStringList says;
    } cases[] = {
        {{u"--a-lower"_s, u"0"_s, u"--a-upper"_s, u"0"_s},
         "a",
         {u"A всегда равен 0"_s, u"A ≠ 0"_s}},
        {{u"--kind"_s, u"reduced"_s, u"--a-upper"_s, u"4"_s},
         "a",
         {u"«приведённые (A = 1)»"_s, u"A берётся только от −10 до −3"_s, u"A = 1"_s}},
        {{u"--kind"_s, u"complete"_s, u"--b-lower"_s, u"0"_s, u"--b-upper"_s, u"0"_s},
         "b",
         {u"B всегда равен 0"_s, u"B ≠ 0"_s}},
        {{u"--kind"_s, u"incomplete"_s, u"--b-lower"_s, u"-30"_s, u"--b-upper"_s, u"5"_s,
          u"--c-lower"_s, u"-30"_s, u"--c-upper"_s, u"5"_s},
         "bc",
         {u"B берётся только от −30 до −21"_s, u"C берётся только от −30 до −21"_s,
          u"ровно один из коэффициентов B и C равен 0"_s}},
        {{u"--kind"_s, u"roots"_s, u"--c-lower"_s, u"0"_s, u"--c-upper"_s, u"0"_s},
         "c",
         {u"с одним корнем"_s, u"C всегда равен 0"_s, u"A·C > 0"_s}},
        {{u"--a-lower"_s, u"-30"_s, u"--a-upper"_s, u"0"_s, u"--b-lower"_s, u"-12"_s,
          u"--b-upper"_s, u"0"_s},
         "ab",
         {u"A = −30"_s, u"B = −12"_s, u"как ни задать диапазон C"_s}},
        {{u"--a-lower"_s, u"-30"_s, u"--a-upper"_s, u"0"_s, u"--b-lower"_s, u"0"_s, u"--b-upper"_s,
          u"0"_s, u"--c-lower"_s, u"-30"_s, u"--c-upper"_s, u"30"_s},
         "abc",
         {u"A = −30"_s, u"B = 0"_s, u"C от −30 до 29"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ProgramRun run = RunQuadcards(QStringList{u"--json"_s} + c.arguments);
        EXPECT_EQ(run.status, kExitEmptyPool);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        for (const QString& fact : c.says)
            EXPECT_TRUE(run.err.contains(fact))
                << fact.toStdString() << " in " << run.err.toStdString();
        for (const char coefficient : {'a', 'b', 'c'}) {
            const bool named =
                std::string_view(c.named).find(coefficient) != std::string_view::npos;
            for (const QString& bound : {u"lower"_s, u"upper"_s}) {
                const QString option = u"--%1-%2"_s.arg(QString(QLatin1Char(coefficient)), bound);
                EXPECT_EQ(run.err.contains(option), named) << option.toStdString();
            }
        }
        EXPECT_FALSE(run.err.contains(u"больше 0"_s)) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(u"Настройки"_s)) << run.err.toStdString();
    }
}
