#include "generator/solution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/equation.h"

namespace {

using Lines = std::vector<std::string>;

std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : ";  ") + line;
    return text;
}

TEST(Solution, TheTwoRootsOfTheFirstSheetAsOneLine) {
    EXPECT_EQ(Joined(WorkedSolution(-4, -4, 3, EquationKind::All, ",")),
              "D = b² − 4ac = (−4)² − 4·(−4)·3 = 64;  x = (4 ± 8) / (−8);  x1 = −1,5;  x2 = 0,5");
}

TEST(Solution, WorkedExamplesOfEveryRoute) {
    const struct {
        Triple equation;
        EquationKind kind;
        Lines lines;
    } cases[] = {
        // The discriminant; negative numbers in brackets after an operator only.
        {{1, -5, 6},
         EquationKind::All,
         {"D = b² − 4ac = (−5)² − 4·1·6 = 1", "x = (5 ± 1) / 2", "x1 = 3;  x2 = 2"}},
        {{2, -1, -3},
         EquationKind::Complete,
         {"D = b² − 4ac = (−1)² − 4·2·(−3) = 25", "x = (1 ± 5) / 4", "x1 = 1,5;  x2 = −1"}},
        {{1, 5, 6},
         EquationKind::Reduced,
         {"D = b² − 4ac = 5² − 4·1·6 = 1", "x = (−5 ± 1) / 2", "x1 = −2;  x2 = −3"}},
        {{1, -4, 4},
         EquationKind::Roots,
         {"D = b² − 4ac = (−4)² − 4·1·4 = 0", "x = −b/(2a) = 4/2 = 2"}},
        {{-4, 4, -1},
         EquationKind::Roots,
         {"D = b² − 4ac = 4² − 4·(−4)·(−1) = 0", "x = −b/(2a) = −4/(−8) = 0,5"}},
        {{2, 3, 5}, EquationKind::Roots, {"D = b² − 4ac = 3² − 4·2·5 = −31", "D < 0, корней нет"}},
        // How many roots: through D also when B or C is 0.
        {{-1, 3, 0},
         EquationKind::Roots,
         {"D = b² − 4ac = 3² − 4·(−1)·0 = 9", "x = (−3 ± 3) / (−2)", "x1 = 0;  x2 = 3"}},
        {{-4, 0, -3},
         EquationKind::Roots,
         {"D = b² − 4ac = 0² − 4·(−4)·(−3) = −48", "D < 0, корней нет"}},
        // C = 0: x out of the brackets; the zero root stands where the answer has it.
        {{-4, 2, 0},
         EquationKind::All,
         {"x(−4x + 2) = 0", "x = 0 или −4x + 2 = 0", "x1 = 0;  x2 = 0,5"}},
        {{1, -5, 0},
         EquationKind::Incomplete,
         {"x(x − 5) = 0", "x = 0 или x − 5 = 0", "x1 = 5;  x2 = 0"}},
        {{-1, 3, 0},
         EquationKind::Incomplete,
         {"x(−x + 3) = 0", "x = 0 или −x + 3 = 0", "x1 = 0;  x2 = 3"}},
        {{2, -1, 0},
         EquationKind::Incomplete,
         {"x(2x − 1) = 0", "x = 0 или 2x − 1 = 0", "x1 = 0,5;  x2 = 0"}},
        // B = 0: x² = −c/a as a reduced fraction.
        {{-1, 0, 4}, EquationKind::All, {"x² = −c/a = −4/(−1) = 4", "x1 = −2;  x2 = 2"}},
        {{4, 0, -9},
         EquationKind::Incomplete,
         {"x² = −c/a = −(−9)/4 = 9/4", "x1 = 1,5;  x2 = −1,5"}},
        {{4, 0, -1},
         EquationKind::Incomplete,
         {"x² = −c/a = −(−1)/4 = 1/4", "x1 = 0,5;  x2 = −0,5"}},
        {{-2, 0, 8}, EquationKind::Incomplete, {"x² = −c/a = −8/(−2) = 4", "x1 = −2;  x2 = 2"}},
        {{2, 0, 8}, EquationKind::Incomplete, {"x² = −c/a = −8/2 = −4", "x² < 0, корней нет"}},
        {{-4, 0, -3},
         EquationKind::Incomplete,
         {"x² = −c/a = −(−3)/(−4) = −3/4", "x² < 0, корней нет"}},
        // An even B: through k and D1, also when C = 0.
        {{-4, -4, 3},
         EquationKind::EvenB,
         {"k = b/2 = −4/2 = −2", "D1 = k² − ac = (−2)² − (−4)·3 = 16",
          "x = (−k ± √D1)/a = (2 ± 4) / (−4)", "x1 = −1,5;  x2 = 0,5"}},
        {{1, -6, 8},
         EquationKind::EvenB,
         {"k = b/2 = −6/2 = −3", "D1 = k² − ac = (−3)² − 1·8 = 1", "x = (−k ± √D1)/a = (3 ± 1) / 1",
          "x1 = 4;  x2 = 2"}},
        {{-4, 2, 0},
         EquationKind::EvenB,
         {"k = b/2 = 2/2 = 1", "D1 = k² − ac = 1² − (−4)·0 = 1",
          "x = (−k ± √D1)/a = (−1 ± 1) / (−4)", "x1 = 0;  x2 = 0,5"}},
    };
    for (const auto& row : cases) {
        const auto [a, b, c] = row.equation;
        SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << c);
        EXPECT_EQ(WorkedSolution(a, b, c, row.kind, ","), row.lines);
    }
}

TEST(Solution, RootsTakeTheGivenSeparatorFractionsNone) {
    EXPECT_EQ(WorkedSolution(4, 0, -9, EquationKind::All, "."),
              (Lines{"x² = −c/a = −(−9)/4 = 9/4", "x1 = 1.5;  x2 = −1.5"}));
    EXPECT_EQ(WorkedSolution(4, -12, 9, EquationKind::Roots, "\xd9\xab"),
              (Lines{"D = b² − 4ac = (−12)² − 4·4·9 = 0",
                     "x = −b/(2a) = 12/8 = 1\xd9\xab"
                     "5"}));
}

}  // namespace

TEST(Solution, EquationsAsATextbookWritesThem) {
    const struct {
        int a, b, c;
        const char* text;
    } cases[] = {
        {-4, -4, 3, "−4x² − 4x + 3 = 0"}, {1, -1, -2, "x² − x − 2 = 0"},
        {-1, -3, 0, "−x² − 3x = 0"},      {-5, 0, 5, "−5x² + 5 = 0"},
        {9, 1, 0, "9x² + x = 0"},         {2, 0, 0, "2x² = 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextbookEquation(c.a, c.b, c.c), c.text) << c.text;
}
