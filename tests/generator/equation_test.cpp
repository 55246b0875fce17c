/*
 * Checks the path from random values to an accepted equation. DrawCoefficients draws triples until
 * A is not 0 and D is positive, ComputeRoots derives the roots and their fractions, and
 * RootsAcceptable judges those, so the three are called in this order. EquationOf gives a solved
 * equation for fixed coefficients, without a random source. A fresh source repeats the same
 * sequence, which is why exact counts and rows can be expected.
 */
#include "generator/equation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/first_sheet.h"
#include "generator/texts.h"

namespace {

// Counts how many values a fresh source has given by the time it reaches seed.
int ValuesDrawnUntil(std::uint32_t seed) {
    RandomSource reference;
    int n = 0;
    // The seed must be one that a fresh source reaches, or the loop does not end. The starting
    // seed gives 0.
    while (reference.Seed != seed) {
        reference.NextRandom(0);
        ++n;
    }
    return n;
}

}  // namespace

TEST(Equation, FirstSheetAfterAFreshStart) {
    GeneratorSettings settings;
    RandomSource random;
    Equation e;
    int rootTests = 0;
    int firstAcceptedTriple = 0;
    int firstAcceptedTest = 0;
    // The source runs on from row to row, so one draw more or less would shift the rows after it.
    for (const ExpectedRow& row : kFirstSheet) {
        do {
            e.DrawCoefficients(settings, random);
            e.ComputeRoots();
            ++rootTests;
        } while (!e.RootsAcceptable());
        if (firstAcceptedTest == 0) {
            firstAcceptedTest = rootTests;
            // A triple takes three random values. The 43 triples up to the first accepted one
            // reach only 26 root tests, because DrawCoefficients discards the other 17 itself.
            firstAcceptedTriple = ValuesDrawnUntil(random.Seed) / 3;
        }
        SCOPED_TRACE(testing::Message() << row.a << " " << row.b << " " << row.c);
        EXPECT_EQ(e.A, row.a);
        EXPECT_EQ(e.B, row.b);
        EXPECT_EQ(e.C, row.c);
        EXPECT_EQ(FormatATerm(e.A), row.lead);
        EXPECT_EQ(FormatBTerm(e.B) + FormatCTerm(e.C), row.tail);
        EXPECT_EQ(FormatAnswer(e.D, e.X1, e.X2, ","), row.answer);
    }
    EXPECT_EQ(firstAcceptedTriple, 43);
    EXPECT_EQ(firstAcceptedTest, 26);
    EXPECT_EQ(rootTests, 295);
    EXPECT_EQ(ValuesDrawnUntil(random.Seed), 3 * 461);
}

TEST(Equation, RootsInTheOrderOfTheFormula) {
    const struct {
        int a, b, c;
        // X1 takes the plus sign of the formula. For -4, -4, 3 the discriminant is 64, so X1 = (4
        // + 8) / -8 = -1.5 and X2 = (4 - 8) / -8 = 0.5.
        double x1, x2;
        bool acceptable;
    } cases[] = {
        {1, -5, 6, 3, 2, true},        // whole roots
        {2, -1, -3, 1.5, -1, true},    // a half
        {5, -6, 1, 1, 0.2, false},     // 0.2 is no half
        {-4, -4, 3, -1.5, 0.5, true},  // A < 0: X1 is the smaller root
        {1, 0, -2, std::sqrt(2.0), -std::sqrt(2.0), false},
        {3, 1, -2, 2.0 / 3, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        const Equation e = EquationOf(c.a, c.b, c.c);
        EXPECT_DOUBLE_EQ(e.X1, c.x1);
        EXPECT_DOUBLE_EQ(e.X2, c.x2);
        EXPECT_EQ(e.RootsAcceptable(), c.acceptable);
    }
}

TEST(Equation, ZeroRootOfNegativeAIsNegativeZero) {
    const Equation e = EquationOf(-4, 2, 0);
    EXPECT_EQ(e.X1, 0.0);
    // The root is (-2 + 2) / -8, and -0.0 compares equal to 0.0, so only the sign bit tells them
    // apart.
    EXPECT_TRUE(std::signbit(e.X1));
    EXPECT_EQ(e.X2, 0.5);
    EXPECT_EQ(e.Frac2, 0.5);
    EXPECT_TRUE(e.RootsAcceptable());
}

TEST(Equation, FractionsKeepTheSignOfTheRoot) {
    const Equation e = EquationOf(4, 8, -5);  // roots 0.5 and -2.5
    EXPECT_EQ(e.Frac1, 0.5);
    // The fraction is cut toward zero; rounding -2.5 down to -3 would leave 0.5 instead.
    EXPECT_EQ(e.Frac2, -0.5);
}

TEST(Equation, OnlyHalvesPassNotTheTenthsADoubleProductWouldLetThrough) {
    // Over the default draw space -10 .. 9: the exact test admits 445 triples;
    // forming the product in double precision would admit 563.
    int exact = 0;
    int doubleProduct = 0;
    for (int a = -10; a <= 9; ++a)
        for (int b = -10; b <= 9; ++b)
            for (int c = -10; c <= 9; ++c) {
                if (a == 0 || b * b - 4 * a * c <= 0) continue;
                const Equation e = EquationOf(a, b, c);
                exact += e.RootsAcceptable();
                // Storing to a volatile double rounds the product. The double nearest 0.2 is
                // slightly off, yet times 10 it rounds to exactly 2, so 5, -6, 1 with roots 1 and
                // 0.2 would pass here.
                volatile double p1 = e.Frac1 * 10.0;
                volatile double p2 = e.Frac2 * 10.0;
                doubleProduct += p1 == std::trunc(p1) && p2 == std::trunc(p2);
            }
    EXPECT_EQ(exact, 445);
    EXPECT_EQ(doubleProduct, 563);
}

TEST(Equation, DrawStaysInsideTheDrawSpace) {
    struct Case {
        // The last value is lower + 2 * upper - 1, as in -30 + 10 - 1 = -21.
        int lower, upper, first, last;
    };
    const Case cases[] = {
        {-10, 10, -10, 9},  // the defaults: 10 never occurs
        {-30, 5, -30, -21},
        {-3, 0, -3, -3},  // upper 0 fixes the coefficient at lower
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower << " " << c.upper);
        GeneratorSettings settings;
        settings.BMin = c.lower;
        settings.BMax = c.upper;
        RandomSource random;
        int seenFirst = 0, seenLast = 0;
        for (int i = 0; i < 20000; ++i) {
            const Triple t = DrawTriple(settings, random);
            ASSERT_GE(t.B, c.first);
            ASSERT_LE(t.B, c.last);
            ASSERT_GE(t.A, -10);
            ASSERT_LE(t.A, 9);
            seenFirst += t.B == c.first;
            seenLast += t.B == c.last;
        }
        // Seeing both ends shows that the space is no narrower than stated; the bounds above only
        // show that it is no wider.
        EXPECT_GT(seenFirst, 0);
        EXPECT_GT(seenLast, 0);
    }
}

TEST(Equation, DrawSkipsNonPositiveDiscriminantsAndZeroA) {
    GeneratorSettings settings;
    RandomSource random;
    Equation e;
    for (int i = 0; i < 2000; ++i) {
        e.DrawCoefficients(settings, random);
        ASSERT_NE(e.A, 0);
        ASSERT_GT(e.D, 0);
        // Coefficients this small give products that a double holds exactly, so plain equality is
        // right.
        ASSERT_EQ(e.D, double(e.B) * e.B - 4.0 * e.A * e.C);
    }
}

TEST(Equation, SameCommandsGiveTheSameDraws) {
    GeneratorSettings settings;
    // Each equation has its own source and the draws alternate, so state shared between the
    // sources would make them differ.
    RandomSource first, second;
    Equation a, b;
    for (int i = 0; i < 500; ++i) {
        a.DrawCoefficients(settings, first);
        b.DrawCoefficients(settings, second);
        ASSERT_EQ(a.A, b.A);
        ASSERT_EQ(a.B, b.B);
        ASSERT_EQ(a.C, b.C);
    }
}
