#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/first_sheet.h"
#include "output/set_output.h"
#include "session/session.h"
#include "sheet/layout.h"
#include "sheet/sheet_file.h"
#include "ui/pdf_tools.h"

using namespace Qt::StringLiterals;

namespace {

// What the session told by its signals during one operation.
struct Told {
    int sheet = 0;
    int settings = 0;
    int pages = 0;
    int orientation = 0;

    friend bool operator==(const Told&, const Told&) = default;
};

struct Operation {
    const char* name;
    // Runs on a session that has filled one sheet; true when it succeeded.
    std::function<bool(Session&, const QTemporaryDir&)> run;
    Told told;
    // What the preview shows afterwards: how many sheets, the first card.
    std::size_t shownSheets;
    int shownFirstCard;
    int counterAfter;
};

// A set file of three sheets.
void WriteFiles(const QTemporaryDir& dir) {
    Session writer(",");
    ASSERT_TRUE(writer.ShowClassSet({{}, 3, {.setNumber = 9}}));
    ASSERT_TRUE(SaveSet(dir.filePath(u"set.json"_s), SetFormat::SheetFile, writer.Shown(),
                        writer.Orientation())
                    .isEmpty());
}

GeneratorSettings Without(std::int32_t GeneratorSettings::*upper) {
    GeneratorSettings settings;
    settings.*upper = 0;
    settings.AMin = 0;
    return settings;
}

}  // namespace

// Each operation from the same start: one sheet filled (cards 1 to 4) and shown.
TEST(Session, OperationsTellWhatTheyChange) {
    const std::vector<Operation> operations{
        {"fill the next sheet",
         [](Session& s, const QTemporaryDir&) { return s.FillNextSheet(); },
         {.sheet = 1, .settings = 1},
         1,
         1,
         8},
        {"fill on ranges that admit nothing",
         [](Session& s, const QTemporaryDir&) {
             s.AcceptSettings(Without(&GeneratorSettings::AMax));
             return !s.FillNextSheet();
         },
         {.settings = 1},
         1,
         1,
         0},
        {"accept settings",
         [](Session& s, const QTemporaryDir&) {
             GeneratorSettings settings;
             settings.CardCounter = 41;
             s.AcceptSettings(settings);
             return true;
         },
         {.settings = 1},
         1,
         1,
         41},
        {"reset settings",
         [](Session& s, const QTemporaryDir&) {
             s.ResetSettings();
             return true;
         },
         {.settings = 1},
         1,
         1,
         0},
        {"turn the page",
         [](Session& s, const QTemporaryDir&) {
             s.SetOrientation(PageOrientation::Landscape);
             s.SetOrientation(PageOrientation::Landscape);  // no turn the second time
             return s.Orientation() == PageOrientation::Landscape;
         },
         {.orientation = 1},
         1,
         1,
         4},
        {"make a class set",
         [](Session& s, const QTemporaryDir&) {
             ClassSetRequest request;
             request.settings.CardCounter = 99;
             request.sheets = 5;
             return s.ShowClassSet(request);
         },
         {.pages = 1},
         5,
         100,
         4},
        {"make a set on ranges that admit nothing",
         [](Session& s, const QTemporaryDir&) {
             return !s.ShowClassSet({Without(&GeneratorSettings::AMax), 5, {}});
         },
         {},
         1,
         1,
         4},
        {"load a set file",
         [](Session& s, const QTemporaryDir& dir) {
             return s.ShowFile(dir.filePath(u"set.json"_s)).isEmpty();
         },
         {.pages = 1},
         3,
         1,
         4},
        {"load a missing file",
         [](Session& s, const QTemporaryDir& dir) {
             return !s.ShowFile(dir.filePath(u"none.json"_s)).isEmpty();
         },
         {},
         1,
         1,
         4},
        {"save the pages as PDF",
         [](Session& s, const QTemporaryDir& dir) {
             const QString path = dir.filePath(u"sheet.pdf"_s);
             return SaveSet(path, SetFormat::Pdf, s.Shown(), s.Orientation()).isEmpty() &&
                    QFile(path).open(QIODevice::ReadOnly);
         },
         {},
         1,
         1,
         4},
        {"save into a missing folder",
         [](Session& s, const QTemporaryDir& dir) {
             return SaveSet(dir.filePath(u"missing/a.json"_s), SetFormat::SheetFile, s.Shown(),
                            s.Orientation())
                 .startsWith(u"Не удалось записать файл"_s);
         },
         {},
         1,
         1,
         4},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        QTemporaryDir dir;
        WriteFiles(dir);
        Session session(",");
        ASSERT_TRUE(session.FillNextSheet());
        session.ShowSheet();
        QSignalSpy sheet(&session, &Session::SheetChanged);
        QSignalSpy settings(&session, &Session::SettingsChanged);
        QSignalSpy pages(&session, &Session::PagesChanged);
        QSignalSpy orientation(&session, &Session::OrientationChanged);
        EXPECT_TRUE(op.run(session, dir));
        EXPECT_EQ((Told{static_cast<int>(sheet.count()), static_cast<int>(settings.count()),
                        static_cast<int>(pages.count()), static_cast<int>(orientation.count())}),
                  op.told);
        ASSERT_EQ(session.Shown().sheets.size(), op.shownSheets);
        EXPECT_EQ(session.Shown().sheets.front().cards[0].number, op.shownFirstCard);
        EXPECT_EQ(session.Settings().CardCounter, op.counterAfter);
        EXPECT_EQ(session.Pages().Count(), static_cast<int>(op.shownSheets));
    }
}

// The preview shows what it was last given: later fills change the main
// sheet only, and "Напечатать карточки" shows the sheet on screen again.
TEST(Session, ShownPagesAreACopyUntilShownAgain) {
    Session session(",");
    session.ShowSheet();
    EXPECT_TRUE(session.Shown().sheets.empty());  // the blank sheet, one page
    EXPECT_EQ(session.Pages().Count(), 1);
    EXPECT_TRUE(SaveSet(u"/nonexistent/x.json"_s, SetFormat::SheetFile, session.Shown(),
                        session.Orientation())
                    .startsWith(u"Лист ещё не заполнен"_s));  // said before any write

    ASSERT_TRUE(session.FillNextSheet());
    const SheetRecord first = session.Sheet().Record();
    for (std::size_t row = 0; row < kFirstSheet.size(); ++row)
        EXPECT_EQ(first.cards[row / 5].rows[row % 5].answer.toStdString(), kFirstSheet[row].answer);
    session.ShowSheet();
    ASSERT_TRUE(session.FillNextSheet());
    EXPECT_EQ(session.Shown().sheets, std::vector<SheetRecord>{first});
    session.ShowSheet();
    EXPECT_EQ(session.Shown().sheets, std::vector<SheetRecord>{session.Sheet().Record()});
}

// Landscape chosen for the run prints the whole sheet on the wide page: every
// card's header, equations and answers between the page's 10 mm margins.
TEST(Session, ALandscapeSheetPrintsWhole) {
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Session session(",");
    session.SetOrientation(PageOrientation::Landscape);
    ASSERT_TRUE(session.FillNextSheet());
    session.ShowSheet();
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"sheet.pdf"_s);
    ASSERT_TRUE(SaveSet(path, SetFormat::Pdf, session.Shown(), session.Orientation()).isEmpty());
    EXPECT_EQ(IsWideA4(PdfInfo(path)), true);
    constexpr double kMargin = kPageMargin * 72 / 96;
    const QRectF inside =
        QRectF(0, 0, 841.89, 595.28).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    int headers = 0, roots = 0;
    for (const PdfWord& word : PdfWords(path)) {
        EXPECT_TRUE(inside.contains(word.box)) << word.text.toStdString();
        headers += word.text == u"Карточка"_s;
        roots += word.text == u"x2"_s;
    }
    EXPECT_EQ(headers, 4);
    EXPECT_EQ(roots, 20);
}

// The decimal separator in effect writes the answers of the sheets filled after it.
TEST(Session, SeparatorReachesLaterFillsOnly) {
    Session session(",");
    ASSERT_TRUE(session.FillNextSheet());
    session.SetDecimalSeparator(".");
    EXPECT_TRUE(session.Sheet().Record().cards[0].rows[0].answer.contains(u','));
    ASSERT_TRUE(session.FillNextSheet());
    ASSERT_TRUE(session.ShowClassSet({{}, 1, {}}));
    EXPECT_EQ(session.Shown().sheets.front().cards[0].rows[0].answer,
              u"D = 64;       x1 = -1.5;        x2 = 0.5"_s);
}

// "Load Report" and --load show the pages that were saved: a set saved as a
// sheet file comes back as the very set, for every kind and place of the
// answers, with its name line and its line in the bottom margin.
TEST(Session, ALoadedSetIsTheSetThatWasSaved) {
    for (const KindNames& names : kKindNames)
        for (const AnswerPlacement answers :
             {AnswerPlacement::Beside, AnswerPlacement::Separate, AnswerPlacement::Solutions}) {
            SCOPED_TRACE(std::string(names.option) + " " +
                         std::to_string(static_cast<int>(answers)));
            QTemporaryDir dir;
            const QString path = dir.filePath(u"set.json"_s);
            Session saver(",");
            ASSERT_TRUE(saver.ShowClassSet(
                {{}, 4, {.kind = names.kind, .answers = answers, .nameLine = true}}));
            ASSERT_TRUE(
                SaveSet(path, SetFormat::SheetFile, saver.Shown(), saver.Orientation()).isEmpty());

            Session loader(".");
            ASSERT_TRUE(loader.ShowFile(path).isEmpty());
            EXPECT_EQ(loader.Shown(), saver.Shown());
            EXPECT_EQ(loader.Pages().Count(), saver.Pages().Count());
        }
}

// Where the answers go and the name line, when asked for, replace what the
// file says; all else stays as saved. A file of before, which says nothing
// of its pages, shows its sheets with the answers beside as it always did.
TEST(Session, ALoadedFileTakesWhatIsAskedFor) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"set.json"_s);
    Session saver(",");
    ASSERT_TRUE(
        saver.ShowClassSet({{}, 2, {.setNumber = 4, .answers = AnswerPlacement::Separate}}));
    ASSERT_TRUE(SaveSet(path, SetFormat::SheetFile, saver.Shown(), saver.Orientation()).isEmpty());
    const ClassSet& saved = saver.Shown();

    const struct {
        const char* name;
        std::optional<AnswerPlacement> answers;
        bool nameLine;
        AnswerPlacement shownAnswers;
        bool shownNameLine;
    } cases[] = {
        {"as saved", std::nullopt, false, AnswerPlacement::Separate, false},
        {"beside", AnswerPlacement::Beside, false, AnswerPlacement::Beside, false},
        {"solutions", AnswerPlacement::Solutions, false, AnswerPlacement::Solutions, false},
        {"with the name line", std::nullopt, true, AnswerPlacement::Separate, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session loader(",");
        ASSERT_TRUE(loader.ShowFile(path, c.answers, c.nameLine).isEmpty());
        ClassSet expected = saved;
        expected.answers = c.shownAnswers;
        expected.nameLine = c.shownNameLine;
        EXPECT_EQ(loader.Shown(), expected);
    }

    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(SheetsToJson(saved.sheets));
    old.close();
    Session loader(",");
    ASSERT_TRUE(loader.ShowFile(path).isEmpty());
    EXPECT_EQ(loader.Shown(), (ClassSet{saved.sheets, EquationKind::All, AnswerPlacement::Beside,
                                        false, QString()}));
}

// A sheet file takes a point or a comma: a locale of any other separator
// writes a point, so its files load again.
TEST(Session, DecimalSeparatorIsAPointOrAComma) {
    const struct {
        const char* locale;
        const char* separator;
    } cases[] = {
        {"C", "."},     {"en_US", "."}, {"ru_RU", ","}, {"de_DE", ","},
        {"fa_IR", "."}, {"ar_EG", "."}, {"ps_AF", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(DecimalSeparatorOf(QLocale(QString::fromLatin1(c.locale))), c.separator);
    }
    // The locales that made the fault: their own separator is neither.
    EXPECT_EQ(QLocale(u"fa_IR"_s).decimalPoint(), u"\u066b"_s);
    EXPECT_EQ(QLocale(u"ar_EG"_s).decimalPoint(), u"\u066b"_s);
}
