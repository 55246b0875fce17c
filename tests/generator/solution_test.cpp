/*
 * Compares worked solutions and written equations with exact expected text, for hand-picked
 * coefficients. A solution is a list of steps, each a phrase identifier plus its mathematics, so a
 * difference in wording choice, order or a single character fails. Steps are compared as whole
 * lists, and PrintTo makes a mismatch readable.
 */
#include "generator/solution.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Steps = std::vector<SolutionStep>;

SolutionStep Formula(std::string math) {
    return {Phrase::Formula, {std::move(math)}};
}

}  // namespace

// Stays outside the unnamed namespace: GoogleTest finds it by argument-dependent lookup, which
// searches the namespace of SolutionStep.
void PrintTo(const SolutionStep& step, std::ostream* out) {
    *out << "phrase " << static_cast<int>(step.phrase);
    for (const std::string& math : step.math) *out << " \"" << math << "\"";
}

// The words are the page's: the steps say which phrase, the mathematics
// stands apart from it.
TEST(Solution, TheFirstSheetsFirstEquationStepByStep) {
    EXPECT_EQ(WorkedSolution(-4, -4, 3, EquationKind::All, ","),
              (Steps{Formula("D = b² − 4ac = (−4)² − 4·(−4)·3 = 64, √D = 8"),
                     Formula("x₁,₂ = (−b ± √D)/(2a) = (4 ± 8)/(−8)"),
                     Formula("x₁ = −1,5"),
                     Formula("x₂ = 0,5"),
                     {Phrase::AnswerTwoRoots, {"−1,5", "0,5"}}}));
}

TEST(Solution, RootsTakeTheGivenSeparatorFractionsNone) {
    // With b = 0 there is no discriminant step: x² = 9/4 leads straight to ±1.5, and only the
    // decimal takes the separator.
    EXPECT_EQ(WorkedSolution(4, 0, -9, EquationKind::All, "."),
              (Steps{Formula("x² = −c/a = −(−9)/4 = 9/4"),
                     Formula("x = ±√(9/4) = ±1.5"),
                     {Phrase::AnswerTwoRoots, {"−1.5", "1.5"}}}));
    // D = 144 − 144 = 0 gives one root, 12/8. The expected literals are split because a 5 right
    // after \xab would be read as another hex digit.
    EXPECT_EQ(WorkedSolution(4, -12, 9, EquationKind::Roots, "\xd9\xab"),
              (Steps{Formula("D = b² − 4ac = (−12)² − 4·4·9 = 0"),
                     {Phrase::OneRoot,
                      {"D = 0",
                       "x = −b/(2a) = 12/8 = 3/2 = 1\xd9\xab"
                       "5"}},
                     {Phrase::AnswerOneRoot,
                      {"1\xd9\xab"
                       "5"}}}));
}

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
