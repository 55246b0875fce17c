// The program as a user runs it from a shell: --json and --pdf of drawn
// sheets, the locale's decimal separator, the settings as options, bad input
// refused with nothing written, --help and --version.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include "common/first_sheet.h"
#include "common/run_program.h"
#include "common/tool_output.h"
#include "generator/kind.h"
#include "generator/pool.h"
#include "generator/texts.h"
#include "generator/vieta.h"
#include "sheet/answer_text.h"
#include "sheet/task_text.h"

namespace {

// The program with the locale variable LC_ALL alone.
ProgramRun Quadcards(const QStringList& arguments, const QString& locale = QStringLiteral("C")) {
    // The default C locale settles the decimal point but not the language: help and messages still
    // come out in Russian, which several tests below rely on.
    return RunQuadcards(arguments, {.environment = {{QStringLiteral("LC_ALL"), locale}}});
}

// Output that is not a JSON object with "sheets" gives an empty array rather than an error, so a
// test that indexes the result has to know first that the run succeeded.
QJsonArray Sheets(const ProgramRun& run) {
    return QJsonDocument::fromJson(run.out).object().value(QStringLiteral("sheets")).toArray();
}

}  // namespace

// Pins the output twice: the opening bytes as text, because a parsed object no longer tells the
// order of its keys, and then the values of the whole sheet against kFirstSheet. The first row can
// be checked by hand: for -4, -4, 3 the discriminant is 16 + 48 = 64, and the roots are (4 + 8) /
// -8 = -1.5 and (4 - 8) / -8 = 0.5, written with the comma of the Russian locale.
TEST(Export, JsonOfTheFirstSheetInItsExactShape) {
    const ProgramRun run = Quadcards({"--json"}, QStringLiteral("ru_RU.UTF-8"));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(
        R"({"sheets":[{"cards":[{"number":1,"rows":[{"a":-4,"b":-4,"c":3,"lead":"-4 x",)"
        R"("tail":"-4 x + 3 = 0","answer":"D = 64;       x1 = -1,5;        x2 = 0,5"},)"))
        << run.out.left(300).toStdString();
    const QJsonArray sheets = Sheets(run);
    ASSERT_EQ(sheets.size(), 1);
    const QJsonArray cards = sheets[0].toObject()["cards"].toArray();
    ASSERT_EQ(cards.size(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(cards[k].toObject()["number"].toInt(), k + 1);
        const QJsonArray rows = cards[k].toObject()["rows"].toArray();
        ASSERT_EQ(rows.size(), 5);
        for (int r = 0; r < 5; ++r) {
            // kFirstSheet is one flat run of rows, five to a card: the third row of the second
            // card (k = 1, r = 2) is entry 7.
            const ExpectedRow& expected = kFirstSheet[static_cast<std::size_t>(5 * k + r)];
            const QJsonObject row = rows[r].toObject();
            EXPECT_EQ(row["a"].toInt(), expected.a);
            EXPECT_EQ(row["b"].toInt(), expected.b);
            EXPECT_EQ(row["c"].toInt(), expected.c);
            EXPECT_EQ(row["lead"].toString().toStdString(), expected.lead);
            EXPECT_EQ(row["tail"].toString().toStdString(), expected.tail);
            EXPECT_EQ(row["answer"].toString().toStdString(), expected.answer);
        }
    }
}

// Three sheets from one run must continue one another, both in what is drawn and in the card
// numbers.
TEST(Export, SheetsFollowOnAsFromRepeatedPresses) {
    const ProgramRun three = Quadcards({"--json", "--sheets", "3"});
    ASSERT_EQ(three.status, 0) << three.err.toStdString();
    const QJsonArray sheets = Sheets(three);
    ASSERT_EQ(sheets.size(), 3);
    // Asking for more sheets must not disturb the first one. This compares two separate runs, so
    // it also needs the draw to start from the same point in each run.
    EXPECT_EQ(sheets[0], Sheets(Quadcards({"--json"}))[0]);  // page 1 is the first press
    // With four cards to a sheet, the second sheet opens with card 4 + 1 = 5 and the third closes
    // with card 8 + 4 = 12.
    EXPECT_EQ(sheets[1].toObject()["cards"].toArray()[0].toObject()["number"].toInt(), 5);
    EXPECT_EQ(sheets[2].toObject()["cards"].toArray()[3].toObject()["number"].toInt(), 12);
    // The C locale writes a point.
    EXPECT_TRUE(three.out.contains("x1 = -1.5;"));
}

// The JSON needs no display, no fonts and none of Qt's plugins (a GUI
// application would load its platform plugin, which QT_DEBUG_PLUGINS tells
// on standard error): the same bytes with the fonts as without them.
TEST(Export, JsonWithoutDisplayFontsOrPlugins) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // This fontconfig file lists no font folder, so a font lookup through it has nothing to find.
    const QString noFonts = dir.filePath(QStringLiteral("empty.conf"));
    QFile config(noFonts);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    config.close();
    for (const char* sheets : {"1", "5"}) {
        SCOPED_TRACE(sheets);
        const QStringList arguments{"--json", "--sheets", sheets};
        const ProgramRun usual = Quadcards(arguments, QStringLiteral("ru_RU.UTF-8"));
        ASSERT_EQ(usual.status, 0) << usual.err.toStdString();
        // The locale is the same as in the usual run, so a difference in the bytes can come from
        // the fonts or the plugin setting but not from the decimal separator.
        const ProgramRun bare = RunQuadcards(
            arguments,
            {.environment = {{QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8")},
                             {QStringLiteral("FONTCONFIG_FILE"), noFonts},
                             {QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1")}}});
        EXPECT_EQ(bare.status, 0);
        // Plugin loading would be logged here, and so would complaints about fonts, hence the
        // demand for no text at all and not just for a zero status.
        EXPECT_EQ(bare.err.toStdString(), "");
        EXPECT_EQ(bare.out, usual.out);
    }
}

// The first of LC_ALL, LC_NUMERIC and LANG that is set decides the separator. Where a case sets
// two of them they name locales with different separators, so taking the wrong one shows up in the
// first root. An unknown locale name and an empty environment both end with the point.
TEST(Export, DecimalSeparatorFromTheLocale) {
    const struct {
        const char* name;
        Environment env;
        const char* firstRoot;
    } cases[] = {
        {"LC_ALL Russian", {{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "C"}}, "x1 = -1,5;"},
        {"LC_ALL before LC_NUMERIC",
         {{"LC_ALL", "C"}, {"LC_NUMERIC", "ru_RU.UTF-8"}},
         "x1 = -1.5;"},
        {"LC_NUMERIC before LANG", {{"LC_NUMERIC", "ru_RU.UTF-8"}, {"LANG", "C"}}, "x1 = -1,5;"},
        {"LANG alone", {{"LANG", "ru_RU.UTF-8"}}, "x1 = -1,5;"},
        {"C", {{"LANG", "C"}}, "x1 = -1.5;"},
        {"unreadable", {{"LC_ALL", "qq_QQ.garbage"}}, "x1 = -1.5;"},
        {"none at all", {}, "x1 = -1.5;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs the program directly because the Quadcards helper sets LC_ALL, which would outrank
        // the variables under test.
        const ProgramRun run = RunQuadcards({"--json"}, {.environment = c.env});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.firstRoot)) << run.out.left(200).toStdString();
    }
}

// The upper setting is not the largest coefficient. With lower -30 and upper 5 the test accepts
// the ten values from -30 to -21, and with lower 0 and the default upper B may run from 0 to 19.
TEST(Export, SettingsFromTheCommandLine) {
    const ProgramRun run = Quadcards({"--json", "--first-card", "10", "--a-lower", "-30",
                                      "--a-upper", "5", "--b-lower", "0", "--c-upper", "30"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonArray cards = Sheets(run)[0].toObject()["cards"].toArray();
    // Numbering starts at the card asked for, so the four cards of the sheet are 10 to 13.
    EXPECT_EQ(cards[0].toObject()["number"].toInt(), 10);
    EXPECT_EQ(cards[3].toObject()["number"].toInt(), 13);
    for (const QJsonValue& card : cards)
        for (const QJsonValue& row : card.toObject()["rows"].toArray()) {
            const int a = row.toObject()["a"].toInt();
            const int b = row.toObject()["b"].toInt();
            EXPECT_TRUE(a >= -30 && a <= -21) << a;  // lower -30, upper 5
            EXPECT_TRUE(b >= 0 && b <= 19) << b;
        }
}

// Reads the finished PDF with the poppler tools, checking the page count, the paper size, the text
// of the first page and the embedded fonts. The file name is Cyrillic so that the path is tested
// along with the contents.
TEST(Export, PdfPagesAsTheyPrint) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("класс.pdf"));
    const ProgramRun run =
        Quadcards({"--pdf", path, "--sheets", "3"}, QStringLiteral("ru_RU.UTF-8"));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Standard output belongs to the exports sent there; a PDF written to a file must leave it
    // empty.
    EXPECT_TRUE(run.out.isEmpty());
    const QString info = ToolOutput("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))))
        << info.toStdString();
    // A4 is 210 by 297 mm; at 72 points to 25.4 mm that makes about 595.3 by 841.9 points, which
    // pdfinfo rounds.
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
    // pdftotext guesses the blanks between glyphs, so compare the texts without them.
    auto squeezed = [](QString text) {
        // Both sides of a comparison have to go through this: "-4 x + 3 = 0" turns into "-4x+3=0"
        // in the expected text and in the page alike.
        return text.remove(QRegularExpression(QStringLiteral("\\s")));
    };
    const QString firstPage =
        squeezed(ToolOutput("pdftotext", {"-f", "1", "-l", "1", "-layout", path, "-"}));
    // The first page of three must hold the same rows the JSON test expects of a single sheet, so
    // kFirstSheet serves both outputs.
    for (const ExpectedRow& row : kFirstSheet) {
        for (const std::string_view text : {row.lead, row.tail, row.answer})
            EXPECT_TRUE(firstPage.contains(
                squeezed(QString::fromUtf8(text.data(), qsizetype(text.size())))))
                << text;
    }
    // The heading of the last card's answers, with its blanks squeezed out like the rest of the
    // page.
    EXPECT_TRUE(firstPage.contains(QStringLiteral("Ответыккарточке4")));
    const QString fonts = ToolOutput("pdffonts", {path});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif"))) << fonts.toStdString();
    // In a pdffonts line the yes/no columns are emb, sub and uni, followed by the two numbers of
    // the font object. A "no" followed by two more such words and the numbers is therefore the emb
    // column: "no yes yes 9 0" matches, while "yes no yes 9 0" does not.
    EXPECT_FALSE(fonts.contains(
        QRegularExpression(QStringLiteral(" no +(yes|no) +(yes|no) +\\d+ +\\d+\\n"))))
        << "a font is not embedded:\n"
        << fonts.toStdString();
    // The PDF is the one file in the folder, so nothing temporary stayed behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("класс.pdf")});
}

// The exit status tells the kinds of failure apart: 2 for a command line that cannot be accepted,
// 3 for ranges that admit no equation, 1 for a file that cannot be written. Whatever the status,
// the user gets a single line on standard error and no output.
TEST(Export, BadInputIsRefusedAndNothingWritten) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // In the "no real roots" case B is fixed at 0 while A and C start from 0, so the discriminant
    // -4ac is at most 0: for A = 2 and C = 3 it is -24. In the newline case the message must show
    // the line break as "?", or it would take up two lines.
    const struct {
        const char* name;
        QStringList arguments;
        int status;
        const char* says;
    } cases[] = {
        {"unknown option", {"--bogus"}, 2, "--bogus"},
        {"sheets not a number", {"--pdf", pdf, "--sheets", "many"}, 2, "от 1 до 1000"},
        {"too many sheets", {"--pdf", pdf, "--sheets", "1001"}, 2, "--sheets"},
        {"no sheets", {"--json", "--sheets", "0"}, 2, "--sheets"},
        {"lower above 0", {"--json", "--a-lower", "1"}, 2, "от -30 до 0"},
        {"upper above 30", {"--json", "--c-upper", "31"}, 2, "--c-upper"},
        {"first card 0", {"--pdf", pdf, "--first-card", "0"}, 2, "от 1 до 1000"},
        {"missing value", {"--pdf"}, 2, "--pdf"},
        {"stray argument", {"--json", "extra"}, 2, "extra"},
        {"a newline in a value", {"--json", "--sheets", "1\n2"}, 2, "«1?2»"},
        {"settings without export", {"--sheets", "2"}, 2, "--pdf"},
        {"A fixed at 0",
         {"--pdf", pdf, "--a-lower", "0", "--a-upper", "0"},
         3,
         "Измените диапазон A"},
        {"no real roots",
         {"--json", "--a-lower", "0", "--b-upper", "0", "--b-lower", "0", "--c-lower", "0"},
         3,
         "нет ни одного уравнения"},
        {"folder missing", {"--pdf", dir.filePath("no/such/out.pdf")}, 1, "out.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Quadcards(c.arguments, QStringLiteral("ru_RU.UTF-8"));
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        // One newline means one line of message, also when the rejected value contained a line
        // break itself.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        // Hidden files are listed too, because a temporary file may have a hidden name. The folder
        // is shared by the cases, so a leftover from one would fail the following ones as well.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

// Two writes with opposite outcomes: onto a folder, which must fail and leave the folder standing,
// and onto an ordinary file, which must be replaced by the new PDF with nothing else left beside
// it.
TEST(Export, AFailedWriteLeavesTheExistingFileIntact) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.pdf"));
    {
        // The inner scope closes the file, which flushes its contents to disk before the program
        // runs.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    // A folder in the file's place cannot be replaced by the new file.
    const QString blocked = dir.filePath(QStringLiteral("taken"));
    // The inner folder keeps "taken" from being empty, since an empty folder could be removed to
    // make room for the file.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("taken/inner")));
    const ProgramRun run = Quadcards({"--pdf", blocked});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("taken"))) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    const ProgramRun over = Quadcards({"--pdf", path});
    ASSERT_EQ(over.status, 0) << over.err.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Starting with the PDF signature shows that the old contents were replaced and not appended
    // to.
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    // QDir::Files passes over folders, so "taken" is not expected in the list, while a leftover
    // temporary file would be.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.pdf"});
}

// Both options succeed and print to standard output. The usage line is Russian although the run is
// in the C locale.
TEST(Export, HelpAndVersion) {
    const ProgramRun help = Quadcards({"--help"});
    EXPECT_EQ(help.status, 0);
    const QString text = QString::fromUtf8(help.out);
    for (const char* option :
         {"--pdf", "--json", "--sheets", "--a-lower", "--c-upper", "--first-card"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(option))) << option;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Использование: quadcards [параметры]")))
        << text.left(80).toStdString();
    const ProgramRun version = Quadcards({"--version"});
    EXPECT_EQ(version.status, 0);
    // QUADCARDS_VERSION is joined to the neighbouring literals by the compiler, so the build has
    // to define it as a quoted string.
    EXPECT_EQ(version.out, "quadcards " QUADCARDS_VERSION "\n");
}

// Without arguments the program opens its window. The helper passes LC_ALL alone, so DISPLAY is
// unset, and the program has to end with status 1 and a message naming that variable.
TEST(Export, WindowsNeedADisplayAndSaySo) {
    const ProgramRun run = Quadcards({});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("DISPLAY"))) << run.err.toStdString();
}

// Tasks come in the textbook look without asking, and take its options; a
// set of them saved loads back the same, its pages as they were.
TEST(Export, TasksInTheTextbookLookAndBackFromTheirFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vieta.json"));
    // Going through the table of names brings a newly added kind of tasks under this test without
    // a change here.
    for (const KindNames& names : kKindNames) {
        if (names.form != RowForm::Tasks) continue;
        SCOPED_TRACE(std::string(names.option));
        // The JSON and the fresh PDF are made from this same list; if the two runs differed in an
        // option, the comparison with the loaded set would mean nothing.
        const QStringList made{"--kind",     QString::fromUtf8(names.option),
                               "--sheets",   "3",
                               "--answers",  "solutions",
                               "--title",    "Теорема Виета",
                               "--no-repeat"};
        const ProgramRun run = Quadcards(QStringList{"--json"} + made);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // No --look was given, so the textbook look here is the default for tasks. The raw bytes
        // are searched, which also fixes the order of the two keys.
        EXPECT_TRUE(run.out.contains(R"("look":"textbook","title":"Теорема Виета")"));
        QFile saved(file);
        // WriteOnly truncates, so each kind starts the shared file afresh.
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
        saved.write(run.out);
        saved.close();
        const ProgramRun loaded = Quadcards({"--load", file, "--json"});
        ASSERT_EQ(loaded.status, 0) << loaded.err.toStdString();
        // Saving what was just loaded must give the same bytes, so no choice of the set may be
        // lost or reworded on the way through the file.
        EXPECT_EQ(loaded.out, run.out);
        const QString fresh = dir.filePath(QStringLiteral("fresh.pdf"));
        const QString again = dir.filePath(QStringLiteral("again.pdf"));
        ASSERT_EQ(Quadcards(QStringList{"--pdf", fresh} + made).status, 0);
        // The classic look is asked for on purpose: the test expects the tasks to print as before
        // in spite of it.
        ASSERT_EQ(Quadcards({"--load", file, "--look", "classic", "--pdf", again}).status, 0);
        const QString text = ToolOutput("pdftotext", {fresh, "-"});
        EXPECT_TRUE(text.contains(QStringLiteral("Примените теорему Виета:")));
        // Compares the extracted text of the two PDFs, not their bytes or the exact places on the
        // page.
        EXPECT_EQ(ToolOutput("pdftotext", {again, "-"}), text);
    }
}

// Kinds in turn: row r of every card of the r-th kind, the file naming the
// list; a list with a kind twice, too many kinds or an unknown one refused.
TEST(Export, KindsInTurnAsListed) {
    // Two sheets without repeats, so that the order of the kinds is checked on eight cards and not
    // just on the first.
    const ProgramRun run =
        Quadcards({"--json", "--kind", "complete,incomplete,roots", "--sheets", "2", "--no-repeat"},
                  QStringLiteral("C.UTF-8"));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(document.value("kinds").toArray(), (QJsonArray{"complete", "incomplete", "roots"}));
    const EquationKind kinds[] = {EquationKind::Complete, EquationKind::Incomplete,
                                  EquationKind::Roots};
    for (const QJsonValue& sheet : document.value("sheets").toArray())
        for (const QJsonValue& card : sheet.toObject().value("cards").toArray()) {
            const QJsonArray rows = card.toObject().value("rows").toArray();
            for (qsizetype r = 0; r < rows.size(); ++r) {
                const QJsonObject row = rows[r].toObject();
                const int a = row.value("a").toInt(), b = row.value("b").toInt(),
                          c = row.value("c").toInt();
                // The list starts over when it is shorter than the card: three kinds over five
                // rows give complete, incomplete, roots, complete, incomplete.
                const EquationKind kind = kinds[r % 3];
                // A kind may have several rules for its rows, and a row belongs to it when at
                // least one of them admits the three coefficients.
                EXPECT_TRUE(std::ranges::any_of(
                    RulesOf(kind), [&](RowRule rule) { return Admits(rule, a, b, c); }))
                    << r << ": " << a << " " << b << " " << c;
                // The answer is worded for the kind of its own row, not for the list as a whole;
                // the point is the separator of the C.UTF-8 locale.
                EXPECT_EQ(row.value("answer").toString(), AnswerText(kind, a, b, c, "."));
            }
        }
    // The last entry ends in a comma, which makes an empty second name; it must be refused as an
    // unknown kind and not quietly dropped.
    const struct {
        const char* list;
        const char* error;
    } refused[] = {
        {"complete,complete", "параметр «--kind»: вид «complete» назван дважды"},
        {"all,complete,roots,reduced,even-b,incomplete",
         "параметр «--kind»: по очереди на карточке не больше 5 видов"},
        {"complete,cubic", "или nonstandard, а не «cubic»"},
        {"complete,", "или nonstandard, а не «»"},
    };
    for (const auto& c : refused) {
        const ProgramRun bad = Quadcards({"--json", "--kind", c.list});
        EXPECT_EQ(bad.status, 2) << c.list;
        EXPECT_TRUE(bad.err.contains(QString::fromUtf8(c.error))) << bad.err.toStdString();
    }
}

// --exam: one number for an answer, refused with kinds whose rows may have
// no root, saying why.
TEST(Export, ExamAnswersOneNumber) {
    // The reduced kind has A = 1, so the sum of the roots is -B by Vieta's theorem: for B = -5 the
    // answer must be just "5", with no discriminant and no roots around it.
    const ProgramRun run =
        Quadcards({"--json", "--exam", "sum", "--kind", "reduced"}, QStringLiteral("C.UTF-8"));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(document.value("exam").toString(), "sum");
    for (const QJsonValue& sheet : document.value("sheets").toArray())
        for (const QJsonValue& card : sheet.toObject().value("cards").toArray())
            for (const QJsonValue& row : card.toObject().value("rows").toArray())  // A = 1: −B
                EXPECT_EQ(row.toObject().value("answer").toString(),
                          QString::number(-row.toObject().value("b").toInt()));
    // There are two reasons for a refusal: a kind whose rows may have no root, and Vieta tasks,
    // which have answers of their own. In a list the message names the kind that stands in the
    // way, not the first one: "complete,roots" is refused because of roots.
    const struct {
        const char* kinds;
        const char* why;
    } refusals[] = {
        {"roots", "«--kind roots»: в строках этого вида бывают уравнения без корней"},
        {"incomplete", "«--kind incomplete»: в строках этого вида бывают уравнения без корней"},
        {"complete,roots", "«--kind roots»: в строках этого вида бывают уравнения без корней"},
        {"vieta-sum", "«--kind vieta-sum»: у заданий по теореме Виета свои ответы"},
        {"reduced,nonstandard,vieta-other",
         "«--kind vieta-other»: у заданий по теореме Виета свои ответы"},
    };
    for (const auto& c : refusals) {
        const ProgramRun refused = Quadcards({"--json", "--exam", "larger", "--kind", c.kinds});
        EXPECT_EQ(refused.status, 2) << c.kinds;
        EXPECT_TRUE(refused.err.contains(QStringLiteral("«--exam» не сочетается с ") +
                                         QString::fromUtf8(c.why)))
            << refused.err.toStdString();
    }
    // An unknown word is refused with the four accepted ones spelled out.
    const ProgramRun unknown = Quadcards({"--json", "--exam", "median"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains("нужно larger, smaller, sum или product, а не «median»"))
        << unknown.err.toStdString();
}

// Every kind on the command line: each row of a set without repeats is one
// its kind admits, with the program's texts for its A, B, C; the mark names
// the kind; a kind the ranges admit nothing of is refused naming it.
TEST(Export, EveryKindAsAsked) {
    for (const KindNames& names : kKindNames) {
        SCOPED_TRACE(std::string(names.option));
        const ProgramRun run = Quadcards({"--json", "--kind", QString::fromUtf8(names.option),
                                          "--sheets", "3", "--no-repeat", "--set", "4"});
        // Each kind in the table must be able to fill three sheets without repeats from the
        // default ranges; a new kind too narrow for that fails here.
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonArray sheets = Sheets(run);
        ASSERT_EQ(sheets.size(), 3);
        // Counts on across the sheets, so the twelve cards must be numbered 1 to 12 without a gap.
        int first = 1;
        for (const QJsonValue& sheet : sheets)
            for (const QJsonValue& card : sheet.toObject().value("cards").toArray()) {
                EXPECT_EQ(card.toObject().value("number").toInt(), first++);
                for (const QJsonValue& value : card.toObject().value("rows").toArray()) {
                    const QJsonObject row = value.toObject();
                    const int a = row.value("a").toInt(), b = row.value("b").toInt(),
                              c = row.value("c").toInt();
                    // Tasks are held to the rules of their kind as well, before the branch below
                    // compares their texts.
                    EXPECT_TRUE(std::ranges::any_of(
                        RulesOf(names.kind), [&](RowRule rule) { return Admits(rule, a, b, c); }))
                        << a << " " << b << " " << c;
                    if (AsksTasks(names.kind)) {  // a sentence and its answer instead
                        const QString hidden = row.value("hidden").toString();
                        // Text other than "p" or "q", a missing key included, reads as no hidden
                        // coefficient.
                        const TaskGiven given{hidden == "p"   ? HiddenCoefficient::P
                                              : hidden == "q" ? HiddenCoefficient::Q
                                                              : HiddenCoefficient::None,
                                              row.value("given").toInt()};
                        // The expected sentence below is rebuilt from the number the program
                        // itself reported, so a wrong number would agree with itself. Checking it
                        // against B and C first closes that gap.
                        EXPECT_TRUE(GivenFits(names.kind, b, c, given)) << b << " " << c;
                        const RowRecord task = TaskRow(names.kind, b, c, given);
                        EXPECT_EQ(row.value("task").toString(), task.task);
                        EXPECT_EQ(row.value("answer").toString(), task.answer);
                        continue;
                    }
                    // The texts are recomputed from the coefficients with the functions of the
                    // generator, so this checks that the export passes them on unchanged, not that
                    // their wording is right.
                    const RowTexts texts = RowTextsOf(names.kind, a, b, c, ".");
                    EXPECT_EQ(row.value("lead").toString(), texts.lead);
                    EXPECT_EQ(row.value("tail").toString(), texts.tail);
                    EXPECT_EQ(row.value("answer").toString(), texts.answer);
                }
            }
    }
    const ProgramRun noKind = Quadcards({"--json", "--kind", "cubic"});
    EXPECT_EQ(noKind.status, 2);
    // The message lists the kinds in a fixed order, so a new or renamed kind has to be entered
    // here too.
    EXPECT_TRUE(
        noKind.err.contains("all, complete, incomplete, reduced, even-b, roots, vieta-sum, "
                            "vieta-compose, vieta-other, vieta-guess или nonstandard"))
        << noKind.err.toStdString();
    // A from -10 to -1: no reduced equation; B fixed at 0: no equation of one root.
    const ProgramRun noReduced =
        Quadcards({"--json", "--kind", "reduced", "--a-upper", "5"}, QStringLiteral("C.UTF-8"));
    EXPECT_EQ(noReduced.status, 3);
    EXPECT_TRUE(noReduced.err.contains(u"вида «приведённые (A = 1)»"))
        << noReduced.err.toStdString();
    // The message has to say more than the kind: it names equations with one root as what the
    // ranges cannot supply.
    const ProgramRun noOneRoot =
        Quadcards({"--pdf", "-", "--kind", "roots", "--b-lower", "0", "--b-upper", "0"}, "C.UTF-8");
    EXPECT_EQ(noOneRoot.status, 3);
    EXPECT_TRUE(noOneRoot.err.contains(u"вида «сколько корней» с одним корнем"));
    // The PDF was to go to standard output, so emptiness here shows that the refusal came before
    // the first byte was written.
    EXPECT_TRUE(noOneRoot.out.isEmpty());
}

// The kind and the name line in the line of the pages that make them again.
TEST(Export, MarkNamesTheKindAndTheNameLine) {
    // A machine without the poppler tools skips the test instead of failing it, since the program
    // itself does not depend on them.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.pdf"));
    // even-b is chosen because its worked solutions take a route of their own, which the last
    // check looks for in the key.
    const ProgramRun run =
        Quadcards({"--pdf", path, "--kind", "even-b", "--answers", "solutions", "--name-line"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = ToolOutput(pdftotext, {path, QStringLiteral("-")});
    // The line has to carry both choices, the kind by its Russian name and the name line, since
    // someone repeating the set needs the two of them.
    EXPECT_TRUE(text.contains(u"уравнения «с чётным B (через D1)»; строка для фамилии"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"лист 1 из 1"));   // the page's place, above the cards
    // With k = B / 2 the shorter discriminant is a quarter of the usual one: for A = 1, B = 6, C =
    // 5 it is 9 - 5 = 4, against 36 - 20 = 16.
    EXPECT_TRUE(text.contains(u"D₁ = k² − ac"));  // the route of the kind in the key
}

// --odt writes the document into a file or onto standard output, beside a
// PDF or JSON on another output; the package opens with its ODF type.
TEST(Export, OdtToAFileAndToStandardOutput) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("класс.odt"));
    const QString pdf = dir.filePath(QStringLiteral("класс.pdf"));
    // Two exports in one run, each to its own file, are allowed; the case refused at the end
    // differs in sending both to the same place.
    const ProgramRun file = Quadcards({"--odt", path, "--pdf", pdf, "--sheets", "8", "--answers",
                                       "separate", "--kind", "even-b"});
    ASSERT_EQ(file.status, 0) << file.err.toStdString();
    EXPECT_TRUE(file.err.isEmpty());
    QFile odt(path);
    ASSERT_TRUE(odt.open(QIODevice::ReadOnly));
    const QByteArray bytes = odt.readAll();
    // A zip whose first entry, stored, is the type: what readers look for first.
    EXPECT_TRUE(bytes.startsWith("PK\x03\x04"));
    // A zip entry starts with a header of 30 bytes, followed by its name and its data. The 8
    // letters of "mimetype" and the 39 of the type make the 47 bytes compared, and they are
    // readable because the entry is stored uncompressed.
    EXPECT_EQ(bytes.mid(30, 47), "mimetypeapplication/vnd.oasis.opendocument.text");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary file left

    // A dash in place of the file name means standard output, and the document must arrive there
    // with the same opening bytes.
    const ProgramRun stream = Quadcards({"--odt", "-", "--sheets", "2"});
    ASSERT_EQ(stream.status, 0) << stream.err.toStdString();
    EXPECT_EQ(stream.out.mid(30, 47), "mimetypeapplication/vnd.oasis.opendocument.text");
    // --json writes to standard output as well, and two documents in one stream could not be told
    // apart, so the pair is refused before either is written.
    const ProgramRun both = Quadcards({"--odt", "-", "--json"});
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(both.out.isEmpty());
}

// The cards in the textbook look with their heading, the date given for the
// day, and the key of worked solutions after them; the JSON records the look.
TEST(Export, TextbookLookWithItsHeading) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k.pdf"));
    // Shared by the PDF and the JSON run, so the record checked at the end describes the same set
    // as the pages.
    const QStringList look{
        "--sheets",    "4",        "--answers", "solutions",
        "--look",      "textbook", "--title",   QString::fromUtf8("Самостоятельная работа"),
        "--name-line", "--date"};
    // QUADCARDS_TODAY stands in for the clock; without it the date on the cards would change with
    // the day of the test run.
    const RunOptions options{
        .environment = {{QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8")},
                        {QStringLiteral("QUADCARDS_TODAY"), QStringLiteral("2026-12-25")}}};
    const ProgramRun run = RunQuadcards(QStringList{"--pdf", path} + look, options);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Four sheets take the first four pages, and at four cards each the last variant is number 16.
    // Stopping there keeps the key out of the text searched.
    const QString cards = ToolOutput(
        pdftotext, {QStringLiteral("-l"), QStringLiteral("4"), path, QStringLiteral("-")});
    for (const char* text : {"Самостоятельная работа", "25.12.2026", "Вариант 1", "Вариант 16",
                             "Решите уравнения:", "1)", "5)", "Фамилия, имя", "x₁ = ______"})
        EXPECT_TRUE(cards.contains(QString::fromUtf8(text))) << text;
    // The classic heading must give way to the variant number, not stand beside it.
    EXPECT_FALSE(cards.contains(QStringLiteral("Карточка")));
    // The key begins on page 5, right after the cards.
    const QString key = ToolOutput(
        pdftotext, {QStringLiteral("-f"), QStringLiteral("5"), path, QStringLiteral("-")});
    EXPECT_TRUE(key.contains(QString::fromUtf8("Ответ: "))) << key.left(300).toStdString();

    const ProgramRun json = RunQuadcards(QStringList{"--json"} + look, options);
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(json.out).object();
    EXPECT_EQ(document.value(QStringLiteral("look")), QStringLiteral("textbook"));
    EXPECT_EQ(document.value(QStringLiteral("title")), QString::fromUtf8("Самостоятельная работа"));
    // The file keeps the date as year-month-day, while the cards show it as day.month.year.
    EXPECT_EQ(document.value(QStringLiteral("date")), QStringLiteral("2026-12-25"));
    // The font size was not asked for, so the file leaves the key out instead of writing a
    // default.
    EXPECT_FALSE(document.contains(QStringLiteral("fontSize")));
}
