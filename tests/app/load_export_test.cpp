// --load: a saved sheet file printed without a window, through the loader
// the preview uses. A refused file says why on standard error, exits with
// status 4 and writes nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "common/pdf_file.h"
#include "common/run_program.h"

using namespace Qt::StringLiterals;

namespace {

// LC_ALL goes over LANG and the other LC_ variables, so the locale given here decides both the
// decimal separator and the language of the messages. The default, C.UTF-8, gives a point and
// Russian texts, which the expectations below rely on.
ProgramRun Quadcards(const QStringList& arguments, const QString& locale = u"C.UTF-8"_s) {
    return RunQuadcards(arguments, {.environment = {{u"LC_ALL"_s, locale}}});
}

// The last "-" sends the text to standard output, and -layout keeps the arrangement of the page.
// If the tool cannot be started the result is an empty string, so two equal texts prove something
// only beside a check that one of them holds known words.
QString PdfText(const QString& path) {
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// True only when the file opened and took every byte. An existing file is emptied first, and the
// QFile closes on return, so the program run next reads the full contents.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// QDir leaves out hidden files and, under System, things such as FIFOs unless asked for them. Both
// are asked for here, so that a temporary file with a leading dot would show up in the comparison
// of two listings.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

}  // namespace

// A file saved by --json comes back the same: --load --json gives its very
// bytes, --load --pdf the pages the same options draw afresh.
TEST(LoadExport, ASavedFileComesBackTheSame) {
    const struct {
        const char* name;
        QStringList made;   // the options the sheets were drawn with
        QString madeUnder;  // the locale they were drawn under; the loads run under C
        QString file;
        QStringList pdfOptions;  // of the loaded and of the drawn PDF
        // What the saved bytes must hold for the case to test anything: ",5;" proves that the
        // Russian locale did write a half with a comma.
        QByteArrayList savedHolds;
        QStringList pageHolds;
    } cases[] = {
        // Saved under a Russian locale and loaded under C: the file's own comma stays.
        {"a sheet",
         {u"--first-card"_s, u"9"_s, u"--b-upper"_s, u"20"_s},
         u"ru_RU.UTF-8"_s,
         u"лист.json"_s,
         {},
         {",5;"},
         {u"Карточка"_s, u"x1 = "_s}},
        // A class set's file loads whole: its sheets, with the answers on key
        // pages, as when the set was made.
        {"a class set",
         {u"--sheets"_s, u"3"_s, u"--first-card"_s, u"5"_s},
         u"C.UTF-8"_s,
         u"set.json"_s,
         {u"--answers"_s, u"separate"_s},
         {},
         {u"Ответы к карточкам 5"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Saving runs under the case's own locale, while the loads below take the default,
        // C.UTF-8. That difference is what the first row is about.
        const ProgramRun saved = Quadcards(QStringList{u"--json"_s} + c.made, c.madeUnder);
        ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
        for (const QByteArray& holds : c.savedHolds) ASSERT_TRUE(saved.out.contains(holds));
        const QString file = dir.filePath(c.file);
        ASSERT_TRUE(Write(file, saved.out));

        const ProgramRun json = Quadcards({u"--load"_s, file, u"--json"_s});
        EXPECT_EQ(json.status, 0) << json.err.toStdString();
        // Byte equality shows that the loader keeps the answer texts as they are: had it written
        // them anew under C, "1,5" would have become "1.5".
        EXPECT_EQ(json.out, saved.out);

        const QString loadedPdf = dir.filePath(u"loaded.pdf"_s);
        const QString drawnPdf = dir.filePath(u"drawn.pdf"_s);
        // The options for the PDF are given beside --load, so the place of the answers may be
        // chosen for a loaded file too, although the JSON was saved without it.
        const ProgramRun loaded =
            Quadcards(QStringList{u"--load"_s, file, u"--pdf"_s, loadedPdf} + c.pdfOptions);
        ASSERT_EQ(loaded.status, 0) << loaded.err.toStdString();
        EXPECT_TRUE(loaded.err.isEmpty()) << loaded.err.toStdString();
        // The comparison PDF is drawn under the locale the file was saved under. Under C its
        // answers would have points where the loaded ones have commas, and the texts would differ.
        const ProgramRun drawn =
            Quadcards(QStringList{u"--pdf"_s, drawnPdf} + c.made + c.pdfOptions, c.madeUnder);
        ASSERT_EQ(drawn.status, 0) << drawn.err.toStdString();
        const QString text = PdfText(loadedPdf);
        // These words also guard the equality below, which two empty texts would pass.
        for (const QString& holds : c.pageHolds)
            EXPECT_TRUE(text.contains(holds)) << text.toStdString();
        EXPECT_EQ(text, PdfText(drawnPdf));
    }
}

// A set saved as a sheet file prints again as it was made: the PDF of the
// loaded file is the PDF of the set, byte for byte but the moment it was made,
// whatever the kind and wherever the answers go.
TEST(LoadExport, ASavedSetPrintsTheSamePages) {
    // Four placements with each of the six kinds make 24 round trips. "beside" comes without
    // --name-line, which the program refuses there, and --title, --date and --font-size come with
    // --look textbook, without which they are refused.
    const struct {
        const char* answers;
        QStringList more;
    } placements[] = {
        {"beside", {}},
        {"separate", {}},
        {"solutions", {u"--name-line"_s, u"--set"_s, u"3"_s}},
        {"separate",
         {u"--name-line"_s, u"--look"_s, u"textbook"_s, u"--title"_s, u"Самостоятельная работа"_s,
          u"--date"_s, u"--font-size"_s, u"large"_s}},
    };
    for (const char* kind : {"all", "complete", "incomplete", "reduced", "even-b", "roots"})
        for (const auto& placement : placements) {
            SCOPED_TRACE(std::string(kind) + " " + placement.answers);
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            // The same options go to the saving run and to the run that prints the set directly,
            // so both must draw the same sheets.
            const QStringList made =
                QStringList{u"--sheets"_s,  u"4"_s,
                            u"--kind"_s,    QString::fromLatin1(kind),
                            u"--answers"_s, QString::fromLatin1(placement.answers)} +
                placement.more;
            const ProgramRun saved = Quadcards(QStringList{u"--json"_s} + made);
            ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
            const QString file = dir.filePath(u"set.json"_s);
            ASSERT_TRUE(Write(file, saved.out));
            const QString setPdf = dir.filePath(u"set.pdf"_s);
            const QString loadedPdf = dir.filePath(u"loaded.pdf"_s);
            ASSERT_EQ(Quadcards(QStringList{u"--pdf"_s, setPdf} + made).status, 0);
            // None of the options is repeated here. The place of the answers, the name line, the
            // set's number, the look and the title must all come out of the file, or the bytes
            // differ.
            const ProgramRun loaded = Quadcards({u"--load"_s, file, u"--pdf"_s, loadedPdf});
            ASSERT_EQ(loaded.status, 0) << loaded.err.toStdString();
            EXPECT_TRUE(loaded.err.isEmpty()) << loaded.err.toStdString();
            const QByteArray set = Timeless(setPdf);
            // Guards the comparison below: two files that could not be read would be equal as
            // well.
            EXPECT_GT(set.size(), 1000);
            // EXPECT_TRUE over == keeps two whole PDFs out of the failure message; the first 300
            // characters of each text are shown instead.
            EXPECT_TRUE(Timeless(loadedPdf) == set)
                << PdfText(loadedPdf).left(300).toStdString() << "\nagainst\n"
                << PdfText(setPdf).left(300).toStdString();
        }
}

// --look with --load sets a saved set's cards anew, either way; without it
// they come back in the look they were saved in.
TEST(LoadExport, TheLookGivenSetsTheCardsAnew) {
    // Without the tool PdfText gives an empty string, and the rows would fail for a reason that
    // has nothing to do with the look.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString classic = dir.filePath(u"classic.json"_s);
    const QString textbook = dir.filePath(u"textbook.json"_s);
    ASSERT_TRUE(Write(classic, Quadcards({u"--json"_s}).out));
    // The title is saved with the textbook look, so that the rows can tell a look that was kept
    // from one that was replaced.
    ASSERT_TRUE(Write(
        textbook,
        Quadcards({u"--json"_s, u"--look"_s, u"textbook"_s, u"--title"_s, u"Контрольная"_s}).out));
    const struct {
        QString file;
        QStringList look;
        bool textbook;
    } cases[] = {
        {classic, {}, false},
        {classic, {u"--look"_s, u"textbook"_s}, true},
        {textbook, {}, true},
        {textbook, {u"--look"_s, u"classic"_s}, false},
    };
    // One path serves all four rounds, each PDF replacing the last. The ASSERT on the status keeps
    // a failed round from reading the pages of the round before.
    const QString pdf = dir.filePath(u"loaded.pdf"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE((c.file + u' ' + c.look.join(u' ')).toStdString());
        const ProgramRun run =
            Quadcards(QStringList{u"--load"_s, c.file, u"--pdf"_s, pdf} + c.look);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QString text = PdfText(pdf);
        // Each look has its own word for a card: "Вариант" in the textbook look, "Карточка" in the
        // classic one. Checking both shows that one has replaced the other.
        EXPECT_EQ(text.contains(u"Вариант 1"_s), c.textbook);
        EXPECT_EQ(text.contains(u"Карточка"_s), !c.textbook);
        // The title appears in one row alone, the textbook file loaded without --look. The classic
        // file has no title to show when it is set as a textbook, and the classic look does not
        // print the one the textbook file holds.
        EXPECT_EQ(text.contains(u"Контрольная"_s), c.textbook && c.look.isEmpty());
    }
}

// Under a locale whose decimal separator is neither a point nor a comma
// (U+066B «٫» of fa_IR and ar_EG) the answers are written with a point, as
// the solutions are, and the file written loads again.
TEST(LoadExport, ALocaleOfAnotherSeparatorWritesFilesThatLoad) {
    for (const QString& locale : {u"fa_IR.UTF-8"_s, u"ar_EG.UTF-8"_s}) {
        SCOPED_TRACE(locale.toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Saving, loading and printing all run under the same locale here, so the separator could
        // go wrong on the way out or on the way back in.
        const ProgramRun saved = Quadcards({u"--json"_s, u"--sheets"_s, u"2"_s}, locale);
        ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
        const QString file = dir.filePath(u"set.json"_s);
        ASSERT_TRUE(Write(file, saved.out));
        const ProgramRun json = Quadcards({u"--load"_s, file, u"--json"_s}, locale);
        EXPECT_EQ(json.status, 0) << json.err.toStdString();
        EXPECT_EQ(json.out, saved.out);

        const QString pdf = dir.filePath(u"solutions.pdf"_s);
        // The answers were saved beside the cards; --answers solutions has the program work them
        // out in full, which brings the numbers of the solutions under the same checks.
        const ProgramRun solved =
            Quadcards({u"--load"_s, file, u"--answers"_s, u"solutions"_s, u"--pdf"_s, pdf}, locale);
        ASSERT_EQ(solved.status, 0) << solved.err.toStdString();
        const QString solutions = PdfText(pdf);
        const QString answers = QString::fromUtf8(saved.out);
        // Stops the test when there is no text of the solutions: the two EXPECT_FALSE below would
        // pass on an empty one.
        ASSERT_TRUE(solutions.contains(u"Решения к карточке 1"_s));
        for (const QString& text : {answers, solutions}) {
            // A half must really occur in both texts, otherwise the absence of the other two
            // separators would say nothing.
            EXPECT_TRUE(text.contains(u".5"_s));
            EXPECT_FALSE(text.contains(u"\u066b"_s));
            EXPECT_FALSE(text.contains(u",5"_s));
        }
    }
}

TEST(LoadExport, ARefusedFileWritesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProgramRun saved = Quadcards({u"--json"_s});
    ASSERT_EQ(saved.status, 0);
    const QString wrong = dir.filePath(u"wrong.json"_s);
    // The file stays well-formed JSON and only one answer no longer fits its equation, so the
    // refusal must come from checking answers against coefficients. The replacement relies on the
    // default sheet holding "x1 = -1.5;"; without that text the file would stay good and load.
    ASSERT_TRUE(Write(wrong, QByteArray(saved.out).replace("x1 = -1.5;", "x1 = 7;")));
    const QString fifo = dir.filePath(u"fifo.json"_s);
    // Opening a FIFO for reading waits until somebody writes to it, and nobody does here. A
    // program that did not look at the kind of file first would hang instead of refusing.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString notJson = dir.filePath(u"notes.txt"_s);
    ASSERT_TRUE(Write(notJson, "x1 = 7\n"));
    const QString target = dir.filePath(u"out.pdf"_s);
    // The target exists beforehand, so that a refusal that emptied or replaced it would be
    // noticed.
    ASSERT_TRUE(Write(target, "old contents"));
    // Taken after every input and the target are in place; anything that appears later was left by
    // the program.
    const QStringList before = Entries(dir.path());

    const struct {
        const char* name;
        QString file;
        QString says;
    } cases[] = {
        {"a wrong answer", wrong,
         u"Карточка 1, строка 1: текст «answer» не соответствует коэффициентам"_s},
        {"a FIFO", fifo, u"«%1»: это не обычный файл."_s.arg(fifo)},
        {"a folder", dir.path(), u"«%1»: это папка."_s.arg(dir.path())},
        {"a missing file", dir.filePath(u"missing.json"_s), u"missing.json"_s},
        {"not JSON", notJson, u"не является документом JSON"_s},
    };
    for (const auto& c : cases) {
        // Each bad file is tried with a file as output and with standard output for both formats,
        // since a refusal must come before the first byte whatever the output is.
        for (const QStringList& output : {QStringList{u"--pdf"_s, target}, QStringList{u"--json"_s},
                                          QStringList{u"--pdf"_s, u"-"_s}}) {
            SCOPED_TRACE(std::string(c.name) + " " + output.join(u' ').toStdString());
            const ProgramRun run = Quadcards(QStringList{u"--load"_s, c.file} + output);
            EXPECT_EQ(run.status, 4) << run.err.toStdString();
            EXPECT_TRUE(run.err.startsWith(u"quadcards: "_s)) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
            // One newline means one line: the reason is given once, with nothing after it.
            EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
            EXPECT_EQ(Entries(dir.path()), before);
            // The listing compares names only, so the contents of the target are checked apart.
            EXPECT_EQ(Read(target), "old contents");
        }
    }
}

TEST(LoadExport, OnlyWithAnExportAndWithoutSheetOptions) {
    // The name sheet.json needs no file behind it: status 2 instead of 4 tells that the line was
    // refused for its options and not for the file. --answers and --look are missing from these
    // rows because they are allowed with --load, as the tests above use them.
    const struct {
        const char* name;
        QStringList arguments;
        QString says;
    } cases[] = {
        {"no export", {u"--load"_s, u"sheet.json"_s}, u"«--pdf», «--odt» или «--json»"_s},
        {"sheets to draw",
         {u"--load"_s, u"sheet.json"_s, u"--json"_s, u"--sheets"_s, u"2"_s},
         u"вместе с «--load»"_s},
        {"a setting",
         {u"--load"_s, u"sheet.json"_s, u"--json"_s, u"--a-upper"_s, u"5"_s},
         u"вместе с «--load»"_s},
        {"no repeats to draw",
         {u"--load"_s, u"sheet.json"_s, u"--json"_s, u"--no-repeat"_s},
         u"вместе с «--load»"_s},
        {"an empty name", {u"--load"_s, u""_s, u"--json"_s}, u"пустое имя файла"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Quadcards(c.arguments);
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}
