/*
 * Pins the words that sheets and keys show in Russian and in English. Most tests are tables that
 * call one text function per row, usually once for each language. PageWords instead makes a whole
 * set and gathers its texts for the test with threads; gtest runs a suite's tests in the order
 * they are defined, so new ones belong below that test. One test goes as far as a written PDF and
 * measures where the card numbers landed.
 */
#include <QFontMetrics>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

#include "generator/kind.h"
#include "sheet/answer_text.h"
#include "sheet/card_sheet.h"
#include "sheet/class_set.h"
#include "sheet/key_page.h"
#include "sheet/kind_name.h"
#include "sheet/layout.h"
#include "sheet/page_painter.h"
#include "sheet/page_text.h"
#include "sheet/solution_text.h"
#include "sheet/task_text.h"
#include "sheet/textbook_text.h"
#include "ui/pdf_tools.h"

using namespace Qt::StringLiterals;

namespace {

// Every word a set's pages say besides its equations: the set's line, the
// answers, the key's titles, headers and worked solutions.
QString PageWords(Language language) {
    // The options are chosen to bring out many texts: worked solutions, the name line and no
    // repeats. Roots is the kind whose rows can lack real roots, so the phrase for that turns up
    // too. The fixed set number matters as well: the texts of separate calls are compared, so
    // every call has to make the same set.
    const ClassSetRequest request{{},
                                  2,
                                  {.setNumber = 9,
                                   .kind = EquationKind::Roots,
                                   .noRepeat = true,
                                   .answers = AnswerPlacement::Solutions,
                                   .nameLine = true},
                                  language};
    const ClassSet set = *MakeClassSet(request, ",");
    QStringList words{set.mark};
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& card : sheet.cards)
            for (const RowRecord& row : card.rows) words << row.answer;
    // The key is laid out here without a painter, so the texts are gathered before anything is
    // drawn and the function can run on any of the test's threads.
    for (const KeyPage& page : KeyPagesOf(set, QSize(794, 1123), QFontMetrics(SheetFont())))
        for (const PlacedText& text : TextsOf(page)) words << text.text;
    // One string for everything lets a single comparison cover a whole set.
    return words.join(u'\n');
}

}  // namespace

// Sets of both languages made at once on different threads, as the web
// edition makes them, say what each says made alone: the catalogs are
// loaded once, by whichever thread asks first, and only read after. First
// in this file, so that the threads are the first to ask.
TEST(PageTexts, BothLanguagesAtOnceOnDifferentThreads) {
    // Each thread writes only its own element, so no lock is needed. The array is declared before
    // the threads and they are joined before it is read.
    std::array<QString, 8> made;
    std::vector<std::thread> threads;
    // Even places are Russian and odd ones English, four of each, so both languages are asked for
    // at the same time. The lambda copies k, as the loop changes it while the threads run.
    for (std::size_t k = 0; k < made.size(); ++k)
        threads.emplace_back([&made, k] {
            made[k] = PageWords(k % 2 == 0 ? Language::Russian : Language::English);
        });
    for (std::thread& thread : threads) thread.join();
    // Made only after the join. Asking for these texts earlier would load the catalogs on this
    // thread and leave the others nothing to load.
    const QString russian = PageWords(Language::Russian);
    const QString english = PageWords(Language::English);
    // The comparison further down would also pass if both languages came out in the same words;
    // these three checks rule that out.
    EXPECT_TRUE(russian.contains(u"корней нет"_s));
    EXPECT_TRUE(english.contains(u"no real roots"_s));
    EXPECT_TRUE(english.contains(u"Solutions to card"_s));
    for (std::size_t k = 0; k < made.size(); ++k)
        EXPECT_EQ(made[k], k % 2 == 0 ? russian : english) << k;
}

// The texts a row shows, as the sheet and the key write them in each
// language: the mathematics the same, the words the language's.
TEST(PageTexts, TheRowOfATripleAsTheSheetShowsIt) {
    // The separator is given apart from the language, so a Russian row may have a point and an
    // English one a comma. For −4, −4, 3 the discriminant is 16 + 48 = 64 and the roots are (4 ±
    // 8) / −8, that is −1.5 and 0.5; with EvenB, k = −2 and D1 = 4 + 12 = 16. For −4, 2, 0 one
    // root is 0 / −8, a negative zero in floating point, which must be shown without its sign.
    const struct {
        EquationKind kind;
        int a, b, c;
        const char* separator;
        Language language;
        const char* lead;
        const char* tail;
        const char* answer;
    } cases[] = {
        {EquationKind::All, -4, -4, 3, ",", Language::Russian, "-4 x", "-4 x + 3 = 0",
         "D = 64;       x1 = -1,5;        x2 = 0,5"},
        {EquationKind::All, -4, -4, 3, ".", Language::English, "-4 x", "-4 x + 3 = 0",
         "D = 64;       x1 = -1.5;        x2 = 0.5"},
        {EquationKind::EvenB, -4, -4, 3, ",", Language::Russian, "-4 x", "-4 x + 3 = 0",
         "D1 = 16;       x1 = -1,5;        x2 = 0,5"},
        {EquationKind::Roots, 4, -12, 9, ".", Language::Russian, "4 x", "-12 x + 9 = 0",
         "D = 0;       x = 1.5"},
        {EquationKind::Roots, 4, -12, 9, ",", Language::English, "4 x", "-12 x + 9 = 0",
         "D = 0;       x = 1,5"},
        {EquationKind::Roots, 5, 1, 2, ",", Language::Russian, "5 x", "+ x + 2 = 0",
         "D = -39;       корней нет"},
        {EquationKind::Roots, 5, 1, 2, ",", Language::English, "5 x", "+ x + 2 = 0",
         "D = -39;       no real roots"},
        {EquationKind::Incomplete, -1, 0, -4, ",", Language::Russian, "-x", "   -4 = 0",
         "D = -16;       корней нет"},
        // A root computed as a negative zero reads 0, as on the first sheet.
        {EquationKind::Incomplete, -4, 2, 0, ",", Language::Russian, "-4 x", " + 2 x = 0",
         "D = 4;       x1 = 0;        x2 = 0,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const RowTexts texts = RowTextsOf(c.kind, c.a, c.b, c.c, c.separator, c.language);
        // The lead ends at the first x and the tail begins with the next term, so neither holds
        // the square of the x between them.
        EXPECT_EQ(texts.lead, QString::fromUtf8(c.lead));
        EXPECT_EQ(texts.tail, QString::fromUtf8(c.tail));
        EXPECT_EQ(texts.answer, QString::fromUtf8(c.answer));
    }
}

TEST(PageTexts, KindsAreNamedInEachLanguage) {
    const struct {
        EquationKind kind;
        const char* russian;
        const char* english;
    } cases[] = {
        {EquationKind::All, "все, как в основном окне", "all, as in the main window"},
        {EquationKind::Complete, "полные", "complete"},
        {EquationKind::Incomplete, "неполные", "incomplete"},
        {EquationKind::Reduced, "приведённые (A = 1)", "reduced (a = 1)"},
        {EquationKind::EvenB, "с чётным B (через D1)", "even b (via D₁)"},
        {EquationKind::Roots, "сколько корней", "how many roots"},
        {EquationKind::VietaSum, "Виет: сумма и произведение", "Vieta: sum and product"},
        {EquationKind::VietaCompose, "Виет: уравнение по корням", "Vieta: equation from roots"},
        {EquationKind::VietaOther, "Виет: корень и коэффициент", "Vieta: root and coefficient"},
        {EquationKind::VietaGuess, "Виет: корни подбором", "Vieta: roots by inspection"},
        {EquationKind::Nonstandard, "не в стандартном виде", "not in standard form"},
    };
    // Ties the table to the list of kinds: a kind added there fails here until its names are added
    // too. It is an ASSERT because checking the names of an incomplete table would prove little.
    ASSERT_EQ(kKindNames.size(), std::size(cases));
    for (const auto& c : cases) {
        EXPECT_EQ(KindName(c.kind, Language::Russian), QString::fromUtf8(c.russian));
        EXPECT_EQ(KindName(c.kind, Language::English), QString::fromUtf8(c.english));
    }
}

TEST(PageTexts, SolutionStepsReadInEachLanguage) {
    // A step is a phrase and the pieces put into it. Only the phrase is translated: the pieces
    // pass through as they are, which is why "−1,5" keeps its comma in the English answer.
    const struct {
        SolutionStep step;
        const char* russian;
        const char* english;
    } cases[] = {
        {{Phrase::NoRealRoots, {"D < 0"}}, "D < 0, корней нет", "D < 0, no real roots"},
        {{Phrase::EitherFactor, {"x = 0", "x − 2 = 0"}},
         "x = 0 или x − 2 = 0",
         "x = 0 or x − 2 = 0"},
        {{Phrase::AnswerTwoRoots, {"−1,5", "0,5"}}, "Ответ: −1,5; 0,5.", "Answer: −1,5; 0,5."},
        {{Phrase::AnswerNoRoots, {}}, "Ответ: корней нет.", "Answer: no real roots."},
        {{Phrase::ByVieta, {"x₁ + x₂ = −p = 5", "x₁·x₂ = q = 6"}},
         "По теореме Виета x₁ + x₂ = −p = 5, x₁·x₂ = q = 6",
         "By Vieta's theorem x₁ + x₂ = −p = 5, x₁·x₂ = q = 6"},
        {{Phrase::GuessedRoots, {"x₁·x₂ = 12, x₁ + x₂ = 7", "3", "4"}},
         "x₁·x₂ = 12, x₁ + x₂ = 7: 3 и 4",
         "x₁·x₂ = 12, x₁ + x₂ = 7: 3 and 4"},
        {{Phrase::Answer, {"x₂ = −5; p = −2"}},
         "Ответ: x₂ = −5; p = −2.",
         "Answer: x₂ = −5; p = −2."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SolutionStepText(c.step, Language::Russian), QString::fromUtf8(c.russian));
        EXPECT_EQ(SolutionStepText(c.step, Language::English), QString::fromUtf8(c.english));
    }
}

// A task's sentence whole in each language, its mathematics put in.
TEST(PageTexts, TasksReadInEachLanguage) {
    using enum HiddenCoefficient;
    // p and q are those of x² + px + q, even where the sentence shows only roots: for p = 2 and q
    // = −15 the roots 3 and −5 have the sum −2 = −p and the product −15. With {P, 7} the sentence
    // prints the letter p in place of −2 and gives the root 7.
    const struct {
        EquationKind kind;
        int p, q;
        TaskGiven given;
        const char* russian;
        const char* english;
    } cases[] = {
        {EquationKind::VietaSum,
         -5,
         6,
         {},
         "Не решая уравнение x² − 5x + 6 = 0, найдите сумму и произведение его корней.",
         "Without solving the equation x² − 5x + 6 = 0, find the sum and the product of its "
         "roots."},
        {EquationKind::VietaCompose,
         2,
         -15,
         {},
         "Составьте приведённое квадратное уравнение, корни которого равны 3 и −5.",
         "Write the reduced quadratic equation whose roots are 3 and −5."},
        {EquationKind::VietaOther,
         -2,
         -35,
         {P, 7},
         "Один из корней уравнения x² + px − 35 = 0 равен 7. Найдите другой корень и "
         "коэффициент p.",
         "One root of the equation x² + px − 35 = 0 is 7. Find the other root and the "
         "coefficient p."},
        {EquationKind::VietaGuess,
         -7,
         12,
         {},
         "Найдите корни уравнения x² − 7x + 12 = 0 подбором.",
         "Find the roots of the equation x² − 7x + 12 = 0 by inspection."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaskSentence(c.kind, c.p, c.q, c.given, Language::Russian),
                  QString::fromUtf8(c.russian));
        EXPECT_EQ(TaskSentence(c.kind, c.p, c.q, c.given, Language::English),
                  QString::fromUtf8(c.english));
    }
    EXPECT_EQ(TextbookTask(EquationKind::VietaSum, Language::English), u"Apply Vieta's theorem:"_s);
}

// A card's number stands after its header's last word ("Карточка 7",
// "Answers to card 7"): in Russian where the layout puts it, in English one
// space after the word, however long the number.
TEST(PageTexts, TheCardsNumberFollowsItsHeader) {
    // The positions are read back through an outside tool, so without it the test is skipped and
    // does not fail.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The layout counts in pixels, 96 to the inch, and a PDF in points, 72 to the inch, so 100
    // pixels are 75 points.
    constexpr double kPointsPerPixel = 72.0 / 96.0;
    const double space = QFontMetrics(SheetFont()).horizontalAdvance(u' ') * kPointsPerPixel;
    // Removes itself with the PDF inside when the test ends, so the path must not be used after
    // that.
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"cards.pdf"_s);
    const struct {
        Language language;
        QString header, answerHeader;
    } cases[] = {{Language::Russian, u"Карточка"_s, u"карточке"_s},
                 {Language::English, u"Card"_s, u"card"_s}};
    for (const auto& c : cases)
        for (const int first : {7, 1000000}) {
            ClassSet set = *MakeClassSet({{}, 1, {}, c.language}, ",");
            // Gives the first sheet's four cards consecutive numbers, so that subtracting first
            // from a number found in the PDF gives back the card's index.
            for (std::size_t k = 0; k < 4; ++k)
                set.sheets[0].cards[k].number = first + static_cast<int>(k);
            const auto& cards = CardSlots();
            QString error;
            ASSERT_TRUE(WritePagesPdf(path, set, PageOrientation::Portrait, &error));
            const std::vector<PdfWord> words = PdfWords(path, 1);
            int numbers = 0;
            // Looks at each word together with the one after it. Written as i + 1 < size(), the
            // condition also holds up for an empty list, where size() − 1 would wrap around.
            for (std::size_t i = 0; i + 1 < words.size(); ++i) {
                const PdfWord& word = words[i];
                const PdfWord& number = words[i + 1];
                if (word.text != c.header && word.text != c.answerHeader) continue;
                // toInt gives 0 for a word that is no number, which makes card negative for either
                // value of first; the check below then stops the test before the index is used.
                const int card = number.text.toInt() - first;
                ASSERT_TRUE(card >= 0 && card < 4) << number.text.toStdString();
                ++numbers;
                SCOPED_TRACE(testing::Message()
                             << word.text.toStdString() << " " << number.text.toStdString());
                if (c.language == Language::Russian) {
                    const CardSlot& slot = cards[static_cast<std::size_t>(card)];
                    // A card has two numbers, one in its own header and one in the header of its
                    // answers, each with its own place in the layout.
                    const int element = word.text == c.header ? slot.number : slot.answerNumber;
                    EXPECT_NEAR(
                        number.box.left(),
                        SheetLayout()[static_cast<std::size_t>(element)].x * kPointsPerPixel, 0.5);
                } else {
                    // In English the place is relative: the gap between the word's right edge and
                    // the number's left must be one space of the sheet's font, within a point.
                    EXPECT_NEAR(number.box.left() - word.box.right(), space, 1.0);
                }
            }
            // Four cards with two headers each. Without this count the test would pass if no
            // header were found at all.
            EXPECT_EQ(numbers, 8);
        }
}

// A count in each language's plural forms, with no catalog installed for
// the process: Russian has its forms from its own catalog too.
TEST(PageTexts, CountsTakeTheLanguagesPluralForms) {
    // The numbers are picked for the Russian rules: 21 takes the form of 1, while 112 takes the
    // form of 5 although it ends in 2. English has the singular for 1 alone.
    const struct {
        int n;
        const char* russian;
        const char* english;
    } cases[] = {
        {1, "1 разное уравнение", "1 different equation"},
        {3, "3 разных уравнения", "3 different equations"},
        {5, "5 разных уравнений", "5 different equations"},
        {21, "21 разное уравнение", "21 different equations"},
        {112, "112 разных уравнений", "112 different equations"},
    };
    for (const auto& c : cases) {
        // The Russian text is the key for both languages, so rewording it means changing it in the
        // catalogs and here alike.
        EXPECT_EQ(PageText(Language::Russian, "SetDialog", "%n разных уравнений", c.n),
                  QString::fromUtf8(c.russian));
        EXPECT_EQ(PageText(Language::English, "SetDialog", "%n разных уравнений", c.n),
                  QString::fromUtf8(c.english));
    }
}
