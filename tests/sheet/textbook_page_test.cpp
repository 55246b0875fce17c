// The card page in the textbook look: as data, and in a PDF by its words.
#include <QFontMetrics>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include "common/page_languages.h"
#include "common/ranges.h"
#include "sheet/class_set.h"
#include "sheet/page_painter.h"
#include "sheet/task_text.h"
#include "sheet/textbook_page.h"
#include "ui/pdf_tools.h"

using namespace Qt::StringLiterals;

namespace {

// Checks the textbook card page both as the layout TextbookPageOf returns and as the words
// pdftotext reads back from the written PDF. Make turns a Case into a class set with this title,
// and PageOf gives the size to lay it out on. The layout tests look at frames, cut lines, line
// breaks and exact texts. The PDF test lays the same sheets out again, to know the frames its
// words must lie in.
const QString kLongTitle =
    u"Самостоятельная работа по теме «Квадратные уравнения и их корни», 8 класс, I четверть"_s.left(
        80);

// One way to set a page up. The name line is not a field, since Make derives it from answers: a
// case with Separate or Solutions has one, a case with Beside has none.
struct Case {
    const char* name;
    PageOrientation orientation;
    CardFontSize fontSize;
    AnswerPlacement answers;
    EquationKind kind;
    bool widest;
};

// Both orientations, both sizes, the answers' widest texts and the name line,
// each with the widest ranges.
const Case kCases[] = {
    {"portrait", PageOrientation::Portrait, CardFontSize::Normal, AnswerPlacement::Beside,
     EquationKind::All, false},
    {"portrait, widest", PageOrientation::Portrait, CardFontSize::Normal, AnswerPlacement::Beside,
     EquationKind::EvenB, true},
    {"portrait, large", PageOrientation::Portrait, CardFontSize::Large, AnswerPlacement::Beside,
     EquationKind::All, true},
    {"portrait, large, name line", PageOrientation::Portrait, CardFontSize::Large,
     AnswerPlacement::Solutions, EquationKind::Roots, true},
    {"landscape", PageOrientation::Landscape, CardFontSize::Normal, AnswerPlacement::Beside,
     EquationKind::Roots, true},
    {"landscape, large", PageOrientation::Landscape, CardFontSize::Large, AnswerPlacement::Beside,
     EquationKind::EvenB, true},
    {"landscape, large, name line", PageOrientation::Landscape, CardFontSize::Large,
     AnswerPlacement::Separate, EquationKind::All, true},
    // Tasks in sentences, broken into lines.
    {"portrait, vieta-other, name line", PageOrientation::Portrait, CardFontSize::Normal,
     AnswerPlacement::Separate, EquationKind::VietaOther, true},
    {"portrait, large, vieta-compose", PageOrientation::Portrait, CardFontSize::Large,
     AnswerPlacement::Beside, EquationKind::VietaCompose, false},
    {"landscape, large, vieta-sum", PageOrientation::Landscape, CardFontSize::Large,
     AnswerPlacement::Beside, EquationKind::VietaSum, true},
    {"landscape, vieta-guess, name line", PageOrientation::Landscape, CardFontSize::Normal,
     AnswerPlacement::Solutions, EquationKind::VietaGuess, true},
    {"portrait, not in standard form", PageOrientation::Portrait, CardFontSize::Normal,
     AnswerPlacement::Beside, EquationKind::Nonstandard, true},
    {"landscape, large, not in standard form", PageOrientation::Landscape, CardFontSize::Large,
     AnswerPlacement::Beside, EquationKind::Nonstandard, true},
};

// Builds a set for a case with the long title and a fixed date, so that the title test can expect
// 25.12.2026 to the letter.
ClassSet Make(const Case& c, int sheets, Language language = Language::Russian) {
    SetChoices choices{
        .kind = c.kind, .answers = c.answers, .nameLine = c.answers != AnswerPlacement::Beside};
    choices.style = {CardLook::Textbook, kLongTitle, QDate(2026, 12, 25), c.fontSize};
    return *MakeClassSet(
        {c.widest ? WidestRanges() : GeneratorSettings{}, sheets, choices, language}, ",");
}

// A4 in pixels at 96 to the inch: 210 mm gives 210 / 25.4 · 96 ≈ 794 and 297 mm gives 1123;
// landscape swaps them.
QSize PageOf(PageOrientation orientation) {
    return orientation == PageOrientation::Portrait ? QSize(794, 1123) : QSize(1123, 794);
}

// The box a text takes, counted from its top left corner and not its baseline, with the full line
// height. The metrics must be those of the page's own font size, or the boxes come out too small
// or too large.
QRect BoxOf(const PlacedText& text, const QFontMetrics& metrics) {
    return {text.topLeft, QSize(metrics.horizontalAdvance(text.text), metrics.height())};
}

}  // namespace

// The layout holds the words of either language.
class TextbookPageInEachLanguage : public testing::TestWithParam<Language> {};

INSTANTIATE_TEST_SUITE_P(TextbookPage, TextbookPageInEachLanguage, PageLanguages(), LanguageName);

TEST_P(TextbookPageInEachLanguage, EveryTextInsideItsCardAndClearOfEveryOther) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ClassSet set = Make(c, 20, GetParam());
        for (const SheetRecord& sheet : set.sheets) {
            const TextbookPage page = TextbookPageOf(set, sheet, PageOf(c.orientation));
            // The layout chooses the pixel size, so the metrics are built from the page and not
            // from the case.
            const QFontMetrics metrics(TextbookFont(page.pixelSize));
            // Kept for the whole page, outside the card loop, so that a text is also held against
            // those of the cards before it.
            std::vector<QRect> boxes;
            for (const TextbookCard& card : page.cards) {
                EXPECT_TRUE(QRect(QPoint(0, 0), PageOf(c.orientation)).contains(card.frame));
                for (const PlacedText& text : card.Texts()) {
                    const QRect box = BoxOf(text, metrics);
                    EXPECT_TRUE(card.frame.contains(box)) << text.text.toStdString();
                    // The box joins the list only after this loop, so each pair is met once and a
                    // text never meets itself. QRect's edges are inclusive pixels: boxes that
                    // merely stand side by side do not intersect.
                    for (const QRect& other : boxes)
                        EXPECT_FALSE(box.intersects(other)) << text.text.toStdString();
                    boxes.push_back(box);
                }
            }
            for (std::size_t k = 0; k + 1 < page.cards.size(); ++k)
                EXPECT_FALSE(page.cards[k].frame.intersects(page.cards[k + 1].frame));
        }
    }
}

// 25 / 19 ≈ 1.32 is the time and a third. Large in landscape is not in the table, so its size is
// not fixed here.
TEST(TextbookPage, TheLargeFontIsAboutATimeAndAThirdWhereItFits) {
    const struct {
        PageOrientation orientation;
        CardFontSize size;
        int pixels;
    } cases[] = {
        {PageOrientation::Portrait, CardFontSize::Normal, 19},
        {PageOrientation::Portrait, CardFontSize::Large, 25},
        {PageOrientation::Landscape, CardFontSize::Normal, 19},
    };
    for (const auto& c : cases) {
        const ClassSet set = Make(
            {"", c.orientation, c.size, AnswerPlacement::Separate, EquationKind::All, false}, 1);
        EXPECT_EQ(TextbookPageOf(set, set.sheets[0], PageOf(c.orientation)).pixelSize, c.pixels);
    }
}

TEST(TextbookPage, ATitleTooLongForItsCardIsCutWithAnEllipsis) {
    // The default locale belongs to the whole process and stays Russian for tests that run later
    // in it.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));  // its short date
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ClassSet set = Make(c, 1);
        for (const TextbookCard& card :
             TextbookPageOf(set, set.sheets[0], PageOf(c.orientation)).cards) {
            const QString& title = card.title.text;
            if (title != kLongTitle) {
                EXPECT_TRUE(title.endsWith(u'…')) << title.toStdString();
                // The ellipsis is a single QChar, so chopped(1) takes off just that, and what is
                // left must open the full title.
                EXPECT_TRUE(kLongTitle.startsWith(title.chopped(1)));
            }
            EXPECT_FALSE(title.isEmpty());
            EXPECT_EQ(card.date.text, u"25.12.2026"_s);
            EXPECT_TRUE(card.variant.text.startsWith(u"Вариант "_s));
        }
    }
}

TEST(TextbookPage, RowsTypesetAsTheKeySetsThem) {
    ClassSet set = Make({"", PageOrientation::Portrait, CardFontSize::Normal,
                         AnswerPlacement::Beside, EquationKind::All, false},
                        1);
    SheetRecord sheet = set.sheets[0];
    RowRecord& row = sheet.cards[0].rows[0];
    // Plain text as the row stores it, with hyphens for minus, runs of spaces and no ² between
    // lead and tail; the expected texts below show what the layout makes of it. The numbers agree:
    // (−4)² − 4·(−4)·3 = 64.
    row = {-4, -4, 3, u"-4 x"_s, u"-4 x + 3 = 0"_s, u"D = 64;       x1 = -1,5;        x2 = 0,5"_s,
           {}, {}, {}};
    const TextbookCard card =
        TextbookPageOf(set, sheet, PageOf(PageOrientation::Portrait)).cards[0];
    EXPECT_EQ(card.task.text, u"Решите уравнения:"_s);
    EXPECT_EQ(card.numbers[0].text, u"1)"_s);
    EXPECT_EQ(card.equations[0].text, u"−4x² − 4x + 3 = 0"_s);
    EXPECT_EQ(card.answers[0].text, u"D = 64; x₁ = −1,5; x₂ = 0,5"_s);
    // Aligned on «=»: every equation ends at the same place.
    const QFontMetrics metrics(TextbookFont(19));
    // Left edge plus advance is the right end; the metrics use 19 pixels, the normal portrait
    // size.
    for (const PlacedText& equation : card.equations)
        EXPECT_EQ(
            equation.topLeft.x() + metrics.horizontalAdvance(equation.text),
            card.equations[0].topLeft.x() + metrics.horizontalAdvance(card.equations[0].text));

    // Only the set changes, not the rows: the heading and the blanks follow its answers and kind
    // at layout. Roots leaves one blank, All one for each of two roots.
    set.answers = AnswerPlacement::Separate;
    set.kind = EquationKind::Roots;
    const TextbookCard blank =
        TextbookPageOf(set, sheet, PageOf(PageOrientation::Portrait)).cards[0];
    EXPECT_EQ(blank.task.text, u"Сколько корней имеет уравнение?"_s);
    EXPECT_EQ(blank.answers[0].text, u"Ответ: ______________"_s);
    set.kind = EquationKind::All;
    EXPECT_EQ(
        TextbookPageOf(set, sheet, PageOf(PageOrientation::Portrait)).cards[0].answers[4].text,
        u"x₁ = ______  x₂ = ______"_s);
}

// A task's sentence reads whole over its lines, broken only between words,
// never inside its mathematics; its answer, or the blank for it, under it.
TEST(TextbookPage, TasksBreakBetweenWordsAndAnswerUnderneath) {
    // Set by any sentence over two or more lines and checked at the end, so the test cannot pass
    // without having seen a break.
    bool broken = false;  // a landscape card is too narrow for the longer sentences
    for (const Case& c : kCases) {
        if (!AsksTasks(c.kind)) continue;
        SCOPED_TRACE(c.name);
        const ClassSet set = Make(c, 2);
        for (const SheetRecord& sheet : set.sheets) {
            const TextbookPage page = TextbookPageOf(set, sheet, PageOf(c.orientation));
            for (std::size_t k = 0; k < page.cards.size(); ++k) {
                const TextbookCard& card = page.cards[k];
                EXPECT_EQ(card.task.text, u"Примените теорему Виета:"_s);
                for (std::size_t r = 0; r < card.equations.size(); ++r) {
                    const RowRecord& row = sheet.cards[k].rows[r];
                    // The first line stands in equations, any further ones in continued at the
                    // same index.
                    QStringList lines{card.equations[r].text};
                    for (const PlacedText& line : card.continued[r]) lines << line.text;
                    broken = broken || lines.size() > 1;
                    // Joined by single spaces the lines must give the task back to the letter, so
                    // a break may only take the place of one space.
                    EXPECT_EQ(lines.join(u' '), row.task);
                    // A break at a space inside a formula would pass the check above; it fails
                    // here, since each piece must lie whole in one line.
                    for (const std::string& math : TaskMath(c.kind, row.b, row.c, row.given))
                        EXPECT_TRUE(std::ranges::any_of(lines, [&](const QString& line) {
                            return line.contains(QString::fromStdString(math));
                        })) << math;
                    // With no further lines the sentence ends on its first one, and back() may not
                    // be called on an empty list.
                    const PlacedText& last =
                        card.continued[r].empty() ? card.equations[r] : card.continued[r].back();
                    EXPECT_GT(card.answers[r].topLeft.y(), last.topLeft.y());
                    EXPECT_EQ(card.answers[r].topLeft.x(), card.equations[r].topLeft.x());
                    // Only Beside prints the answer on the card; Separate and Solutions leave the
                    // blank.
                    EXPECT_EQ(card.answers[r].text,
                              c.answers == AnswerPlacement::Beside
                                  ? row.answer
                                  : TaskAnswerBlank(c.kind, row, set.language));
                }
            }
        }
    }
    EXPECT_TRUE(broken);
}

// What the PDF shows: every word of a card inside its card's frame, no two
// words overlapping, the set's line and the page's place 5 mm inside the paper.
TEST_P(TextbookPageInEachLanguage, EveryWordOfThePdfInsideItsCardAndClearOfEveryOther) {
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cards.pdf"_s);
    // Pixels to points: 96 pixels and 72 points make an inch, so 794 pixels are 595.5 points.
    constexpr double kPoints = 72.0 / 96.0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ClassSet set = Make(c, 3, GetParam());
        QString error;
        // The cases share one path, so a failed write ends the test: the words read next could be
        // those of the case before.
        ASSERT_TRUE(WritePagesPdf(path, set, c.orientation, &error));
        const QSize size = PageOf(c.orientation);
        const QRectF paper = QRectF(QPointF(0, 0), QSizeF(size) * kPoints);
        // 5 mm is 5 / 25.4 · 72 ≈ 14.17 points, rounded up to 14.18.
        const QRectF printed = paper.adjusted(14.18, 14.18, -14.18, -14.18);
        const QRectF cards =
            QRectF(QPointF(38, 38), QPointF(size.width() - 38, size.height() - 38));
        for (int k = 0; k < 3; ++k) {
            // Laid out again for its frames, in pixels; the PDF's pages count from 1, the sheets
            // from 0.
            const TextbookPage page =
                TextbookPageOf(set, set.sheets[static_cast<std::size_t>(k)], size);
            const std::vector<PdfWord> words = PdfWords(path, k + 1);
            // With no words read, the loops below would pass without checking anything.
            ASSERT_GT(words.size(), 4u * 5u * 3u);
            for (std::size_t i = 0; i < words.size(); ++i) {
                const PdfWord& word = words[i];
                const std::string text = word.text.toStdString();
                EXPECT_TRUE(printed.contains(word.box)) << text;
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(word.box.intersects(words[j].box))
                        << text << " and " << words[j].text.toStdString();
                // The word's points go back to the layout's pixels, so that box and frame can be
                // compared.
                const QRectF box(word.box.topLeft() / kPoints, word.box.size() / kPoints);
                if (!box.intersects(cards)) continue;  // the set's line or the page's place
                const bool inCard = std::ranges::any_of(page.cards, [&](const TextbookCard& card) {
                    return QRectF(card.frame).contains(box);
                });
                EXPECT_TRUE(inCard) << text << " on page " << k + 1;
            }
        }
    }
}

// Every card's frame lies just inside four cut lines that run its whole
// side, corners included, so that a card cuts out clean.
TEST(TextbookPage, TheCutLinesCloseEveryCard) {
    for (const PageOrientation orientation :
         {PageOrientation::Portrait, PageOrientation::Landscape}) {
        const Case c{
            "",   orientation, CardFontSize::Normal, AnswerPlacement::Beside, EquationKind::All,
            false};
        const ClassSet set = Make(c, 1);
        const TextbookPage page = TextbookPageOf(set, set.sheets[0], PageOf(orientation));
        // True if a single line holds both points. QRect counts both ends as inside, so a level or
        // upright line becomes a box one pixel thick, and normalized() allows for a line given
        // from its far end.
        const auto covered = [&](QPoint from, QPoint to) {
            return std::ranges::any_of(page.cutLines, [&](const QLine& line) {
                const QRect span = QRect(line.p1(), line.p2()).normalized();
                return span.contains(from) && span.contains(to);
            });
        };
        for (const TextbookCard& card : page.cards) {
            // One pixel out on each side, where the lines must run: a frame over pixels 39 to 400
            // needs them at 38 and 401. Testing each side from corner to corner leaves no gap at
            // the corners.
            const QRect cut = card.frame.adjusted(-1, -1, 1, 1);
            EXPECT_TRUE(covered(cut.topLeft(), cut.topRight()));
            EXPECT_TRUE(covered(cut.bottomLeft(), cut.bottomRight()));
            EXPECT_TRUE(covered(cut.topLeft(), cut.bottomLeft()));
            EXPECT_TRUE(covered(cut.topRight(), cut.bottomRight()));
        }
    }
}
