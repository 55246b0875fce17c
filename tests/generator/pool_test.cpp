/*
 * Checks the count of acceptable triples in three ways. Chosen ranges are compared with fixed
 * counts, TripleAcceptable is compared triple by triple with DrawAccepts, and one lopsided range
 * is counted again by plain loops. DrawAccepts is the reference in the last two, so it has to go
 * on using the root test of Equation itself.
 */
#include "generator/pool.h"

#include <gtest/gtest.h>

#include "common/ranges.h"
#include "generator/equation.h"

namespace {

// The floating-point acceptance the draw uses, for comparison.
bool DrawAccepts(int a, int b, int c) {
    // The integer checks come first, so roots are computed only for a quadratic with a positive
    // discriminant.
    return a != 0 && b * b - 4 * a * c > 0 && EquationOf(a, b, c).RootsAcceptable();
}

}  // namespace

TEST(CountAcceptable, KnownPools) {
    const struct {
        const char* name;
        GeneratorSettings settings;
        std::int64_t count;
    } cases[] = {
        {"defaults", GeneratorSettings{}, 445},
        {"A fixed at 0", Ranges(0, 0, -10, 10, -10, 10), 0},
        {"B fixed at 0, A and C from 0", Ranges(0, 10, 0, 0, 0, 10), 0},
        {"A fixed at -30, B at 0: D = 120 C is never a square", Ranges(-30, 0, 0, 0, -30, 30), 0},
        {"a single acceptable triple", Ranges(1, 0, -3, 0, 2, 0), 1},  // x^2 - 3x + 2
        {"a single rejected triple", Ranges(1, 0, 0, 0, 1, 0), 0},     // x^2 + 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountAcceptable(c.settings), c.count);
    }
}

TEST(CountAcceptable, AgreesWithTheDrawsOwnTestOverTheWholeSpace) {
    // Every triple that any setting can draw: -30 .. 59 for each coefficient.
    for (int a = -30; a <= 59; ++a)
        for (int b = -30; b <= 59; ++b)
            for (int c = -30; c <= 59; ++c)
                ASSERT_EQ(TripleAcceptable(a, b, c), DrawAccepts(a, b, c))
                    << a << " " << b << " " << c;
}

TEST(CountAcceptable, CountsTheDrawSpaceNotTheSettingsInterval) {
    // Lower -30 with upper 5 draws A from -30 .. -21 only.
    const GeneratorSettings s = Ranges(-30, 5, -10, 10, -10, 10);
    std::int64_t expected = 0;
    // An upper bound of 5 gives ten values counted up from the lower bound; 10 gives twenty.
    for (int a = -30; a <= -21; ++a)
        for (int b = -10; b <= 9; ++b)
            for (int c = -10; c <= 9; ++c) expected += DrawAccepts(a, b, c);
    EXPECT_EQ(CountAcceptable(s), expected);
    // Keeps the test from passing on two empty counts.
    EXPECT_GT(expected, 0);
}
