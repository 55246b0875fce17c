/*
 * Pins the exact text, blanks included, of the pieces that make up a printed equation and its
 * answer. The term formatters are tested alone and then joined, the number format is tested over
 * its switch to exponents, and the answer line combines that format with fixed gaps. Expected
 * strings are compared byte for byte, so the odd spacing is part of the contract.
 */
#include "generator/texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(Texts, TermsWithTheirUnevenSpacing) {
    const struct {
        int value;
        const char *a, *b, *c;
    } cases[] = {
        {1, "x", "+ x", " + 1 = 0"},
        {-1, "-x", "- x", "   -1 = 0"},
        {3, "3 x", " + 3 x", " + 3 = 0"},
        {-3, "-3 x", "-3 x", "   -3 = 0"},
        {0, "0 x", "", " = 0"},
        {59, "59 x", " + 59 x", " + 59 = 0"},
        {-30, "-30 x", "-30 x", "   -30 = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The zero row serves the B and C terms only: B vanishes altogether, while C still closes
        // the equation with " = 0".
        if (c.value != 0) {  // A is never 0 here
            EXPECT_EQ(FormatATerm(c.value), c.a);
        }
        EXPECT_EQ(FormatBTerm(c.value), c.b);
        EXPECT_EQ(FormatCTerm(c.value), c.c);
    }
}

TEST(Texts, WorkedExamples) {
    const struct {
        int a, b, c;
        const char *lead, *tail;
    } cases[] = {
        {1, -5, 6, "x", "-5 x + 6 = 0"},
        {2, -1, -3, "2 x", "- x   -3 = 0"},
        {-1, 0, 4, "-x", " + 4 = 0"},
        {-1, 0, -4, "-x", "   -4 = 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatATerm(c.a), c.lead);
        // Nothing is put between the two terms, so the blanks at the joint come from the C term:
        // "- x" and "   -3 = 0".
        EXPECT_EQ(FormatBTerm(c.b) + FormatCTerm(c.c), c.tail);
    }
}

TEST(Texts, GeneralFloatingFormat) {
    // The rows surround the limits: 15 significant digits at most, so 1e15 turns to an exponent
    // while 123456789012345 does not; 0.0001 stays plain and 0.00001 becomes 1E-5, without
    // padding.
    const struct {
        double value;
        const char* sep;
        const char* text;
    } cases[] = {
        {49, ",", "49"},
        {-7, ",", "-7"},
        {2.5, ",", "2,5"},
        {-0.5, ",", "-0,5"},
        {-0.5, ".", "-0.5"},
        {0.0, ",", "0"},
        {-0.0, ",", "0"},
        {10561, ",", "10561"},
        {0.0001, ",", "0,0001"},
        {0.00001, ",", "1E-5"},
        {1.0 / 3, ",", "0,333333333333333"},
        {2.0 / 3, ",", "0,666666666666667"},
        {123456789012345.0, ",", "123456789012345"},
        {1e15, ",", "1E15"},
        {-1.5e20, ",", "-1,5E20"},
        {1.25e-7, "\xd9\xab",
         "1\xd9\xab"
         "25E-7"},  // a separator of more than one byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatGeneral(c.value, c.sep), c.text);
    }
}

TEST(Texts, AnswerLineWithItsBlanks) {
    EXPECT_EQ(FormatAnswer(1, 3, 2, ","), "D = 1;       x1 = 3;        x2 = 2");
    EXPECT_EQ(FormatAnswer(25, 1.5, -1, ","), "D = 25;       x1 = 1,5;        x2 = -1");
    // Roots appear in the order passed, not sorted: here the smaller is first, in the line above
    // the larger.
    EXPECT_EQ(FormatAnswer(16, -2, 2, ","), "D = 16;       x1 = -2;        x2 = 2");
    // A = -4, B = 2, C = 0: the zero root is computed as -0 and still written "0".
    EXPECT_EQ(FormatAnswer(4, -0.0, 0.5, ","), "D = 4;       x1 = 0;        x2 = 0,5");
    EXPECT_EQ(FormatAnswer(4, -0.0, 0.5, "."), "D = 4;       x1 = 0;        x2 = 0.5");
}
