// What a script sees of an export on standard error: nothing when it
// succeeds, even without a session's runtime folder (cron, sudo, a
// container); a failure on one line that names the file with its control
// characters shown as "?", so that a hostile name can neither colour the
// terminal nor split the line; a refused sheet file with the card named.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "common/folders.h"
#include "common/run_program.h"

using namespace Qt::StringLiterals;

namespace {

// One line, ended by its newline, with no other control character in it.
bool OneCleanLine(const QString& text) {
    if (!text.endsWith(u'\n')) return false;
    for (qsizetype k = 0; k + 1 < text.size(); ++k)
        if (text.at(k).category() == QChar::Other_Control) return false;
    return true;
}

}  // namespace

TEST(StandardError, NothingFromASuccessfulExportWithoutARuntimeFolder) {
    const ExportFolders folders(u"out"_s);
    ASSERT_TRUE(folders.Made());
    const QString saved = folders.File(u"лист.json"_s);
    const struct {
        const char* name;
        QStringList arguments;
        QString standardOutput;
    } cases[] = {
        {"--json to a file", {u"--json"_s}, saved},
        {"--pdf", {u"--pdf"_s, folders.File(u"класс.pdf"_s), u"--sheets"_s, u"3"_s}, {}},
        {"--pdf -", {u"--pdf"_s, u"-"_s}, {}},
        {"--load --pdf", {u"--load"_s, saved, u"--pdf"_s, folders.File(u"лист.pdf"_s)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunQuadcards(c.arguments, {.home = folders.home,
                                                          .standardOutputFile = c.standardOutput,
                                                          .unset = {u"XDG_RUNTIME_DIR"_s}});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, QString());
    }
}

TEST(StandardError, AHostileFileNameShownCleanedOnOneLine) {
    const ExportFolders folders(u"out"_s);
    ASSERT_TRUE(folders.Made());
    const QString hostile = u"a\x1b[31mred\nline\r.pdf"_s;
    const QString shown = u"a?[31mred?line?.pdf"_s;
    const QString broken = folders.File(hostile + u".json"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("{ not a sheet") > 0);
    file.close();
    ASSERT_TRUE(QDir(folders.folder).mkdir(hostile));
    const struct {
        const char* name;
        QStringList arguments;
        int status;
        QString says;  // empty: the message need not name the file
    } cases[] = {
        {"--pdf into a missing folder",
         {u"--pdf"_s, folders.File(u"нет/"_s + hostile)},
         1,
         u"Не удалось записать файл «%1»"_s.arg(folders.File(u"нет/"_s + shown))},
        {"--pdf onto a folder",
         {u"--pdf"_s, folders.File(hostile)},
         1,
         u"Не удалось записать файл «%1»: это папка."_s.arg(folders.File(shown))},
        {"--load of a missing file",
         {u"--json"_s, u"--load"_s, folders.File(hostile)},
         4,
         u"Не удалось открыть файл «%1»"_s.arg(folders.File(shown))},
        {"--load of a broken file", {u"--json"_s, u"--load"_s, broken}, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunQuadcards(c.arguments, {.home = folders.home});
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(OneCleanLine(run.err)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// A sheet file with card numbers the program never writes is refused with
// the card named, and the status of a refused file.
TEST(StandardError, CardsOutOfStepRefusedWithTheCardNamed) {
    const ExportFolders folders(u"out"_s);
    ASSERT_TRUE(folders.Made());
    const QString saved = folders.File(u"лист.json"_s);
    ASSERT_EQ(
        RunQuadcards({u"--json"_s}, {.home = folders.home, .standardOutputFile = saved}).status, 0);
    QByteArray sheet = ReadAll(saved);
    ASSERT_EQ(sheet.count(R"("number":2,)"), 1);
    sheet.replace(R"("number":2,)", R"("number":7,)");
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(sheet) == sheet.size());
    file.close();

    const ProgramRun run = RunQuadcards({u"--load"_s, saved, u"--json"_s}, {.home = folders.home});
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.err, u"quadcards: Карточка 7: за карточкой 1 должна идти карточка 2.\n"_s);
    EXPECT_TRUE(run.out.isEmpty());
}
