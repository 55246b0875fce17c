/*
 * Gives EmptyCauseOf settings under which a rule admits no equation, and compares both parts of
 * its result: the coefficients whose ranges are to blame and the condition those ranges fail. The
 * coefficients are compared as letters, so their order counts as well.
 */
#include "generator/empty_cause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ranges.h"
#include "generator/pool.h"

namespace {

using enum Coefficient;

std::string Names(const std::vector<Coefficient>& coefficients) {
    std::string names;
    // Relies on the enumerators A, B and C having the values 0, 1 and 2. As letters, a failed
    // comparison reads "B" against "BC".
    for (const Coefficient k : coefficients) names += "ABC"[static_cast<int>(k)];
    return names;
}

}  // namespace

// The ranges named are the fewest that admit nothing however the others are
// set, and the condition named is one those ranges never meet.
TEST(EmptyCause, NamesTheRangesInTheWayAndWhatTheyNeverGive) {
    const RowRule all{EquationKind::All};
    const RowRule oneRoot{EquationKind::Roots, RootCount::One};
    const RowRule noRoot{EquationKind::Roots, RootCount::None};
    const struct {
        const char* name;
        // Ranges takes a lower and an upper setting for each coefficient, not its first and last
        // value. Lower -10 with upper 4 draws up to -10 + 2 * 4 - 1 = -3, and upper 0 leaves only
        // the lower value.
        GeneratorSettings settings;
        RowRule rule;
        std::vector<Coefficient> coefficients;
        // None stands where arithmetic rules the equations out and no single condition names it.
        // In the last case -30x^2 + C = 0 has the roots ±0.5 for C = 7.5 and ±1 for C = 30, while
        // C is whole and ends at 29.
        Need need;
    } cases[] = {
        {"A only 0", Ranges(0, 0, -10, 10, -10, 10), all, {A}, Need::ANotZero},
        {"reduced, A only 0",
         Ranges(0, 0, -10, 10, -10, 10),
         {EquationKind::Reduced},
         {A},
         Need::AIsOne},
        {"reduced, A from -10 to -3",
         Ranges(-10, 4, -10, 10, -10, 10),
         {EquationKind::Reduced},
         {A},
         Need::AIsOne},
        {"complete, B and C only 0: B first",
         Ranges(-10, 10, 0, 0, 0, 0),
         {EquationKind::Complete},
         {B},
         Need::BNotZero},
        {"complete, C only 0",
         Ranges(-10, 10, -10, 10, 0, 0),
         {EquationKind::Complete},
         {C},
         Need::CNotZero},
        {"incomplete, B and C from -30 to -21",
         Ranges(-10, 10, -30, 5, -30, 5),
         {EquationKind::Incomplete},
         {B, C},
         Need::OneOfBCZero},
        {"incomplete, B and C only 0",
         Ranges(-10, 10, 0, 0, 0, 0),
         {EquationKind::Incomplete},
         {B, C},
         Need::OneOfBCZero},
        {"even B, B from -1 to 0",
         Ranges(-10, 10, -1, 1, -10, 10),
         {EquationKind::EvenB},
         {B},
         Need::BEvenNotZero},
        {"even B, C only -1: odd B alone",
         Ranges(-10, 10, -10, 10, -1, 0),
         {EquationKind::EvenB},
         {C},
         Need::None},
        {"one root, B only 0", Ranges(-10, 10, 0, 0, -10, 10), oneRoot, {B}, Need::BNotZero},
        {"one root, C only 0", Ranges(-10, 10, -10, 10, 0, 0), oneRoot, {C}, Need::ACPositive},
        {"one root, A only -30: B = 30k never squares to 120 |C|",
         Ranges(-30, 0, -10, 10, -10, 10),
         oneRoot,
         {A},
         Need::None},
        {"no root, A below 0 and C not",
         Ranges(-30, 2, -10, 10, 0, 1),
         noRoot,
         {A, C},
         Need::ACPositive},
        {"two roots, A only -30 and B only -12: 2B not a multiple of A",
         Ranges(-30, 0, -12, 0, -10, 10),
         all,
         {A, B},
         Need::None},
        {"two roots, A -30, B 0, C to 29: only all three",
         Ranges(-30, 0, 0, 0, -30, 30),
         all,
         {A, B, C},
         Need::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A cause exists only if the rule really admits nothing, so a case that breaks this ends
        // the test before EmptyCauseOf is asked.
        ASSERT_EQ(CountKind(c.settings, c.rule.kind).Of(c.rule).triples, 0);
        const EmptyCause cause = EmptyCauseOf(c.settings, c.rule);
        EXPECT_EQ(Names(cause.coefficients), Names(c.coefficients));
        EXPECT_EQ(cause.need, c.need);
    }
}
