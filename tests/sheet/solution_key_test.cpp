// The key of worked solutions and the name line, on the page and in a PDF.
#include <QFontMetrics>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

#include "common/page_languages.h"
#include "common/ranges.h"
#include "sheet/class_set.h"
#include "sheet/layout.h"
#include "sheet/name_line.h"
#include "sheet/page_painter.h"
#include "sheet/sheet_json_edits.h"
#include "sheet/solution_key.h"
#include "sheet/task_text.h"
#include "ui/pdf_tools.h"

using namespace Qt::StringLiterals;

namespace {

ClassSet Make(int sheets, SetChoices choices, GeneratorSettings settings = {},
              Language language = Language::Russian) {
    return *MakeClassSet({settings, sheets, choices, language}, ",");
}

bool HavePoppler() {
    return !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty();
}

QString PageText(const QString& path, int page) {
    QProcess process;
    process.start(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page),
                                   u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The frame of card k: between the card's horizontal lines and the outer borders.
QRect CardFrame(int card) {
    static const char* const lines[] = {"QRShape8", "QRShape2", "QRShape3", "QRShape4", "QRShape5"};
    const auto layout = SheetLayout();
    const LayoutEntry& top = layout[static_cast<std::size_t>(ElementIndex(lines[card]))];
    const LayoutEntry& bottom = layout[static_cast<std::size_t>(ElementIndex(lines[card + 1]))];
    return QRect(QPoint(41, top.y + 1), QPoint(751, bottom.y - 1));
}

// The cards a key page holds, by their headers after the page's title.
std::vector<int> CardsOn(const KeyPage& page) {
    std::vector<int> cards;
    for (const KeyCard& card : page.cards) {
        EXPECT_EQ(card.header.text, u"Решения к карточке %1"_s.arg(card.number));
        cards.push_back(card.number);
    }
    return cards;
}

QString TitleOf(int first, int last) {
    return first == last ? u"Решения к карточке %1"_s.arg(first)
                         : u"Решения к карточкам %1 – %2"_s.arg(first).arg(last);
}

// Sheets whose every row is this one, with worked solutions.
ClassSet SetOfOneRow(EquationKind kind, const RowRecord& row, int sheets) {
    ClassSet set;
    set.kind = kind;
    set.answers = AnswerPlacement::Solutions;
    int number = 0;
    for (int s = 0; s < sheets; ++s) {
        SheetRecord& sheet = set.sheets.emplace_back();
        for (CardRecord& card : sheet.cards) {
            card.number = ++number;
            card.rows.fill(row);
        }
    }
    return set;
}

}  // namespace

// Every card's solutions, whole, in order, inside the page and the key's
// room; each page titled with its first and last card.
TEST(SolutionKey, EveryCardOnceInsideThePage) {
    for (const PageOrientation orientation :
         {PageOrientation::Portrait, PageOrientation::Landscape}) {
        const ClassSet set = Make(30, {.answers = AnswerPlacement::Solutions}, WidestRanges());
        CardSheet sheet;
        sheet.SetOrientation(orientation);
        const QSize page = sheet.PageSize();
        const QFontMetrics metrics(SheetFont());
        const std::vector<KeyPage> pages = SolutionKeyPages(set, page, metrics);
        ASSERT_FALSE(pages.empty());
        std::vector<int> headed;
        for (const KeyPage& keyPage : pages) {
            const std::vector<int> cards = CardsOn(keyPage);
            ASSERT_FALSE(cards.empty());
            EXPECT_EQ(keyPage.title.text.toStdString(),
                      TitleOf(cards.front(), cards.back()).toStdString());
            headed.insert(headed.end(), cards.begin(), cards.end());
            for (const PlacedText& text : TextsOf(keyPage)) {
                const QRect box(text.topLeft,
                                QSize(metrics.horizontalAdvance(text.text), metrics.height()));
                EXPECT_TRUE(QRect(QPoint(38, 38), page - QSize(76, 76)).contains(box))
                    << text.text.toStdString();
            }
        }
        ASSERT_EQ(headed.size(), 120u);
        for (std::size_t k = 0; k < headed.size(); ++k)
            EXPECT_EQ(headed[k], static_cast<int>(k) + 1);
        EXPECT_EQ(PagePainter(set, orientation).Count(), 30 + static_cast<int>(pages.size()));
    }
}

// A page that holds a single card is titled for it alone.
TEST(SolutionKey, APageOfOneCardIsTitledForIt) {
    const QFontMetrics metrics(SheetFont());
    bool single = false;
    for (int sheets = 1; sheets <= 8 && !single; ++sheets) {
        const ClassSet set = Make(sheets, {.answers = AnswerPlacement::Solutions});
        const KeyPage last = SolutionKeyPages(set, CardSheet().PageSize(), metrics).back();
        const std::vector<int> cards = CardsOn(last);
        if (cards.size() != 1) continue;
        single = true;
        EXPECT_EQ(last.title.text.toStdString(),
                  u"Решения к карточке %1"_s.arg(cards.front()).toStdString());
    }
    EXPECT_TRUE(single) << "no set of 1 … 8 sheets ends with a page of one card";
}

// Portrait pages hold at least four cards, whatever the kind and however
// long the solutions: sets of the widest ranges, and cards made of the
// longest rows a kind admits there. Equations not in standard form take
// their way to it first: two cards with those ranges.
TEST(SolutionKey, AtLeastFourCardsAPortraitPage) {
    const QFontMetrics metrics(SheetFont());
    const QSize page = CardSheet().PageSize();
    const auto check = [&](const ClassSet& set) {
        const std::vector<KeyPage> pages = SolutionKeyPages(set, page, metrics);
        for (std::size_t k = 0; k + 1 < pages.size(); ++k)
            EXPECT_GE(CardsOn(pages[k]).size(), set.kind == EquationKind::Nonstandard ? 2u : 4u)
                << "page " << k + 1 << ", kind " << NamesOf(set.kind).option;
    };
    for (const KindNames& names : kKindNames)
        check(
            Make(25, {.kind = names.kind, .answers = AnswerPlacement::Solutions}, WidestRanges()));
    const struct {
        EquationKind kind;
        int a, b, c;
    } longest[] = {
        {EquationKind::All, -12, -24, -9},    {EquationKind::Incomplete, -30, -15, 0},
        {EquationKind::Reduced, 1, -29, -30}, {EquationKind::EvenB, -4, -28, -13},
        {EquationKind::EvenB, -28, -28, 56},  {EquationKind::Roots, -28, -28, -7},
        {EquationKind::Roots, -30, -30, -30},
    };
    for (const auto& row : longest) {
        SCOPED_TRACE(testing::Message() << row.a << ", " << row.b << ", " << row.c);
        check(SetOfOneRow(row.kind, RowOf(row.a, row.b, row.c), 2));
    }
}

// The key writes x₁, x₂ and D₁ with real subscripts, and the sheet's font
// has a glyph for every character of it.
TEST(SolutionKey, SubscriptsAndEveryCharacterFromTheSheetsFont) {
    const QFont font = SheetFont();
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_EQ(raw.familyName(), u"Liberation Serif"_s);
    std::set<char16_t> used;
    for (const KindNames& names : kKindNames) {
        const ClassSet set =
            Make(10, {.kind = names.kind, .answers = AnswerPlacement::Solutions}, WidestRanges());
        for (const KeyPage& keyPage :
             SolutionKeyPages(set, CardSheet().PageSize(), QFontMetrics(font)))
            for (const PlacedText& text : TextsOf(keyPage))
                for (const QChar c : text.text) used.insert(c.unicode());
    }
    for (const char16_t subscript : {u'₁', u'₂'}) EXPECT_TRUE(used.count(subscript));
    for (const char16_t c : used)
        EXPECT_TRUE(raw.supportsCharacter(QChar(c))) << "U+" << std::hex << int(c);
}

// The PDF's key pages hold each row's substituted discriminant and roots,
// and no word there overlaps another or leaves the page.
TEST(SolutionKey, PdfKeyHoldsTheWorkedSteps) {
    if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"key.pdf"_s);
    const ClassSet set = Make(8, {.answers = AnswerPlacement::Solutions});
    QString error;
    ASSERT_TRUE(WritePagesPdf(path, set, PageOrientation::Portrait, &error)) << error.toStdString();
    const int pages = PagePainter(set, PageOrientation::Portrait).Count();
    ASSERT_GT(pages, 8);
    QString key;
    for (int page = 9; page <= pages; ++page) {
        key += PageText(path, page);
        const std::vector<PdfWord> words = PdfWords(path, page);
        ASSERT_FALSE(words.empty());
        for (std::size_t i = 0; i < words.size(); ++i) {
            EXPECT_TRUE(QRectF(0, 0, 595.3, 841.9).contains(words[i].box));
            for (std::size_t j = i + 1; j < words.size(); ++j)
                EXPECT_FALSE(words[i]
                                 .box.adjusted(0.5, 0.5, -0.5, -0.5)
                                 .intersects(words[j].box.adjusted(0.5, 0.5, -0.5, -0.5)))
                    << words[i].text.toStdString() << " / " << words[j].text.toStdString();
        }
    }
    key.replace(u'\n', u' ');
    // Card 1, row 1: -4x² - 4x + 3 = 0.
    EXPECT_TRUE(key.contains(u"D = b² − 4ac = (−4)² − 4·(−4)·3 = 64, √D = 8"_s))
        << key.left(400).toStdString();
    EXPECT_TRUE(key.contains(
        u"x₁,₂ = (−b ± √D)/(2a) = (4 ± 8)/(−8); x₁ = −1,5; x₂ = 0,5; Ответ: −1,5; 0,5."_s));
    EXPECT_TRUE(key.contains(u"Решения к карточке 32"_s));
    EXPECT_FALSE(PageText(path, 1).contains(u"x1"_s));  // the card pages keep only the headers
}

// The name line and the set's line hold the words of either language.
class LinesInEachLanguage : public testing::TestWithParam<Language> {};

INSTANTIATE_TEST_SUITE_P(Lines, LinesInEachLanguage, PageLanguages(), LanguageName);

// The name line stands inside every card's frame, clear of every label, on
// sheets of the widest ranges either way round; without it nothing changes.
TEST_P(LinesInEachLanguage, NameLineInsideTheCardClearOfEveryLabel) {
    for (const PageOrientation orientation :
         {PageOrientation::Portrait, PageOrientation::Landscape})
        for (const SheetRecord& record : Make(20, {}, WidestRanges(), GetParam()).sheets) {
            CardSheet sheet(GetParam());
            sheet.SetOrientation(orientation);
            SheetRecord blank = record;
            for (CardRecord& card : blank.cards)
                for (RowRecord& row : card.rows) row.answer.clear();
            sheet.Show(blank);
            const std::array<QRect, 4> places = NameLinePlaces(sheet, GetParam());
            for (int card = 0; card < 4; ++card) {
                const QRect place = places[static_cast<std::size_t>(card)];
                EXPECT_TRUE(CardFrame(card).contains(place)) << card;
                EXPECT_GT(place.left(), 361);  // in the answer strip
                const auto layout = SheetLayout();
                for (std::size_t i = 0; i < layout.size(); ++i) {
                    if (layout[i].kind != ElementKind::Label) continue;
                    EXPECT_FALSE(place.intersects(sheet.Box(static_cast<int>(i))))
                        << layout[i].name;
                }
            }
        }
}

// Both lines on every card when asked, with blanks a hand can write a name
// (50 mm) and a class (15 mm) in, clear of every other word of the page.
TEST_P(LinesInEachLanguage, NameLineOnEveryCardPageWhenAsked) {
    if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    constexpr double kPointsPerMm = 72 / 25.4;
    const bool russian = GetParam() == Language::Russian;
    // The word before each blank, and what the set's line says of the name line.
    const QString name = russian ? u"имя"_s : u"Name"_s;
    const QString form = russian ? u"Класс"_s : u"Class"_s;
    const QString marked = russian ? u"строка для фамилии"_s : u"name line"_s;
    QTemporaryDir dir;
    for (const bool nameLine : {false, true}) {
        const QString path = dir.filePath(u"cards.pdf"_s);
        const ClassSet set =
            Make(2, {.answers = AnswerPlacement::Separate, .nameLine = nameLine}, {}, GetParam());
        QString error;
        ASSERT_TRUE(WritePagesPdf(path, set, PageOrientation::Portrait, &error));
        for (int page = 1; page <= 2; ++page) {
            const std::vector<PdfWord> words = PdfWords(path, page);
            int names = 0, classes = 0;
            for (std::size_t i = 0; i + 1 < words.size(); ++i) {
                const PdfWord& blank = words[i + 1];
                if (words[i].text == name) {
                    ++names;
                    EXPECT_TRUE(blank.text.startsWith(u"____"_s));
                    EXPECT_GE(blank.box.width(), 50 * kPointsPerMm);
                } else if (words[i].text == form) {
                    ++classes;
                    EXPECT_TRUE(blank.text.startsWith(u"____"_s));
                    EXPECT_GE(blank.box.width(), 15 * kPointsPerMm);
                } else {
                    continue;
                }
                for (const PdfWord& other : words) {
                    if (&other == &blank || &other == &words[i]) continue;
                    EXPECT_FALSE(other.box.intersects(blank.box)) << other.text.toStdString();
                }
            }
            EXPECT_EQ(names, nameLine ? 4 : 0);
            EXPECT_EQ(classes, nameLine ? 4 : 0);
            EXPECT_EQ(PageText(path, page).contains(marked), nameLine);
        }
    }
}

// The set's line and the page's place, the longest any kind and option can
// make, stay with every other word at least 5 mm inside the paper's edges,
// where every printer prints, in either look, the textbook's either way
// round.
TEST_P(LinesInEachLanguage, SetLineAndEveryWordAtLeast5mmInsideThePaper) {
    if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"set.pdf"_s);
    const auto check = [&](const ClassSet& set, std::initializer_list<int> pages,
                           PageOrientation orientation) {
        const QSizeF paper = orientation == PageOrientation::Portrait ? QSizeF(595.28, 841.89)
                                                                      : QSizeF(841.89, 595.28);
        const QRectF printed = QRectF(QPointF(0, 0), paper).adjusted(14.18, 14.18, -14.18, -14.18);
        QString error;
        ASSERT_TRUE(WritePagesPdf(path, set, orientation, &error));
        const int count = PagePainter(set, orientation).Count();
        for (const int page : pages) {
            const std::vector<PdfWord> words = PdfWords(path, page > 0 ? page : count + 1 + page);
            ASSERT_FALSE(words.empty());
            for (const PdfWord& word : words)
                EXPECT_TRUE(printed.contains(word.box))
                    << word.text.toStdString() << " on page " << page << " of " << count
                    << ", kind " << NamesOf(set.kind).option << ", textbook "
                    << (set.style.look == CardLook::Textbook) << ", landscape "
                    << (orientation == PageOrientation::Landscape);
        }
    };
    const std::pair<CardLook, PageOrientation> looks[] = {
        {CardLook::Classic, PageOrientation::Portrait},
        {CardLook::Classic, PageOrientation::Landscape},
        {CardLook::Textbook, PageOrientation::Portrait},
        {CardLook::Textbook, PageOrientation::Landscape}};
    for (const auto& [look, orientation] : looks)
        for (const KindNames& names : kKindNames)
            for (const AnswerPlacement answers :
                 {AnswerPlacement::Separate, AnswerPlacement::Solutions})
                check(Make(1,
                           {.setNumber = class_set_limits::kSetNumberMax,
                            .kind = names.kind,
                            .noRepeat = true,
                            .answers = answers,
                            .nameLine = true,
                            .style = {look, {}, {}, CardFontSize::Normal}},
                           WidestRanges(), GetParam()),
                      {1, -1}, orientation);
    // The longest set's line: five kinds of the longest options in turn, with
    // the ranges' longest texts that still admit reduced equations.
    GeneratorSettings longestLine;
    longestLine.AMin = longestLine.BMin = longestLine.CMin = -30;
    longestLine.AMax = 30;
    longestLine.BMax = longestLine.CMax = 10;  // from −30 to −11
    for (const PageOrientation orientation :
         {PageOrientation::Portrait, PageOrientation::Landscape})
        check(Make(1,
                   {.setNumber = class_set_limits::kSetNumberMax,
                    .kind = EquationKind::VietaCompose,
                    .mix = {EquationKind::VietaCompose, EquationKind::Nonstandard,
                            EquationKind::VietaOther, EquationKind::VietaGuess,
                            EquationKind::Complete},
                    .noRepeat = true,
                    .answers = AnswerPlacement::Separate,
                    .nameLine = true,
                    .style = {CardLook::Textbook, {}, {}, CardFontSize::Normal}},
                   longestLine, GetParam()),
              {1, -1}, orientation);
    // The longest places: the last of 1000 sheets and of their key.
    check(Make(set_limits::kMaxSheets,
               {.setNumber = 1, .answers = AnswerPlacement::Solutions, .nameLine = true}, {},
               GetParam()),
          {set_limits::kMaxSheets, -1}, PageOrientation::Portrait);
}

// A task's card reads its sentence and the blank for its answer; the key
// solves it by the theorem as the textbook writes it, its answer last.
TEST(SolutionKey, PdfKeySolvesTasksByTheTheorem) {
    if (!HavePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    using enum HiddenCoefficient;
    const struct {
        EquationKind kind;
        int p, q;
        TaskGiven given;
        QString card;
        QString blank;
        QStringList steps;
    } cases[] = {
        {EquationKind::VietaSum,
         -5,
         6,
         {},
         u"Не решая уравнение x² − 5x + 6 = 0, найдите сумму и произведение его корней."_s,
         u"x₁ + x₂ = ______ x₁·x₂ = ______"_s,
         {u"1) x² − 5x + 6 = 0;"_s, u"По теореме Виета x₁ + x₂ = −p = 5, x₁·x₂ = q = 6;"_s,
          u"Ответ: x₁ + x₂ = 5; x₁·x₂ = 6."_s}},
        {EquationKind::VietaCompose,
         2,
         -15,
         {},
         u"Составьте приведённое квадратное уравнение, корни которого равны 3 и −5."_s,
         u"Ответ: ______________"_s,
         {u"1) x₁ = 3, x₂ = −5;"_s, u"p = −(x₁ + x₂) = 2, q = x₁·x₂ = −15: x² + 2x − 15 = 0;"_s,
          u"Ответ: x² + 2x − 15 = 0."_s}},
        {EquationKind::VietaOther,
         -2,
         -35,
         {P, 7},
         u"Один из корней уравнения x² + px − 35 = 0 равен 7. Найдите другой корень и "
         u"коэффициент p."_s,
         u"x₂ = ______ p = ______"_s,
         {u"1) x² + px − 35 = 0, x₁ = 7;"_s, u"x₁·x₂ = q: 7·x₂ = −35, x₂ = −5;"_s,
          u"x₁ + x₂ = −p: 7 + (−5) = 2, p = −2;"_s, u"Ответ: x₂ = −5; p = −2."_s}},
        {EquationKind::VietaOther,
         -2,
         -35,
         {Q, 7},
         u"Один из корней уравнения x² − 2x + q = 0 равен 7. Найдите другой корень и "
         u"коэффициент q."_s,
         u"x₂ = ______ q = ______"_s,
         {u"1) x² − 2x + q = 0, x₁ = 7;"_s, u"x₁ + x₂ = −p: 7 + x₂ = 2, x₂ = −5;"_s,
          u"x₁·x₂ = q: 7·(−5) = −35, q = −35;"_s, u"Ответ: x₂ = −5; q = −35."_s}},
        {EquationKind::VietaGuess,
         -7,
         12,
         {},
         u"Найдите корни уравнения x² − 7x + 12 = 0 подбором."_s,
         u"x₁ = ______ x₂ = ______"_s,
         {u"1) x² − 7x + 12 = 0;"_s, u"x₁·x₂ = 12, x₁ + x₂ = 7: 3 и 4;"_s, u"Ответ: 3; 4."_s}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(u"key.pdf"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card.toStdString());
        ClassSet set = SetOfOneRow(c.kind, TaskRow(c.kind, c.p, c.q, c.given), 1);
        set.style.look = CardLook::Textbook;
        QString error;
        ASSERT_TRUE(WritePagesPdf(path, set, PageOrientation::Portrait, &error));
        // Words as they stand, each line's end a space.
        const auto text = [&](int page) {
            return PageText(path, page).replace(u'\n', u' ').simplified();
        };
        const QString card = text(1);
        EXPECT_TRUE(card.contains(c.card)) << card.toStdString();
        EXPECT_TRUE(card.contains(c.blank)) << card.toStdString();
        const QString key = text(2);
        // A line may end where a step does, without its "; ".
        for (const QString& step : c.steps) {
            const QString whole = step.endsWith(u';') ? step.chopped(1) : step;
            EXPECT_TRUE(key.contains(whole)) << step.toStdString() << "\n" << key.toStdString();
        }
    }
}
