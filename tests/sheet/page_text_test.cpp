#include <gtest/gtest.h>

#include "generator/kind.h"
#include "sheet/answer_text.h"
#include "sheet/kind_name.h"
#include "sheet/solution_text.h"

// The texts a row shows, as the sheet and the key write them in each
// language: the mathematics the same, the words the language's.
TEST(PageTexts, TheRowOfATripleAsTheSheetShowsIt) {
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
        {EquationKind::Nonstandard, "не в стандартном виде", "not in standard form"},
    };
    ASSERT_EQ(kKindNames.size(), std::size(cases));
    for (const auto& c : cases) {
        EXPECT_EQ(KindName(c.kind, Language::Russian), QString::fromUtf8(c.russian));
        EXPECT_EQ(KindName(c.kind, Language::English), QString::fromUtf8(c.english));
    }
}

TEST(PageTexts, SolutionStepsReadInEachLanguage) {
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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SolutionStepText(c.step, Language::Russian), QString::fromUtf8(c.russian));
        EXPECT_EQ(SolutionStepText(c.step, Language::English), QString::fromUtf8(c.english));
    }
}
