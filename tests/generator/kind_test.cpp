/*
 * Checks the kinds of equations: their names, their rules, how many triples each rule admits and
 * how its answers read. The main test sets Admits and AnswerOf against a second solution written
 * here in integers only, where Solve finds the roots, ExactlyAdmits states each rule and
 * ExactAnswer writes the expected text. A change to a rule or to the answer format has to be made
 * in both places. The other tests pin names, counts and ranges that leave a rule empty.
 */
#include "generator/kind.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/ranges.h"
#include "generator/pool.h"
#include "generator/texts.h"

namespace {

// A root as an exact fraction, written the way the answers write whole
// numbers and halves, or nothing when it is neither.
std::optional<std::string> HalfText(std::int64_t numerator, std::int64_t denominator) {
    // A fraction is whole or a half exactly when twice its value is whole. The denominator may be
    // negative: 12 / -8 gives twice = -3 and the text "-1,5".
    if ((2 * numerator) % denominator != 0) return std::nullopt;
    const std::int64_t twice = 2 * numerator / denominator;
    if (twice % 2 == 0) return std::to_string(twice / 2);
    // The sign is written apart because the whole part can be 0: for twice = -1, dividing by 2
    // gives 0 and the minus of "-0,5" would be lost.
    std::string text = twice < 0 ? "-" : "";
    text += std::to_string(std::abs(twice) / 2);
    text += ",5";
    return text;
}

std::int64_t SquareRootOrMinus1(std::int64_t d) {
    std::int64_t s = 0;
    while (s * s < d) ++s;
    // The loop stops at the first square not below d, so 5 stops at s = 3 and gives -1. A negative
    // d gives -1 as well.
    return s * s == d ? s : -1;
}

// What exact arithmetic says of A x^2 + B x + C = 0 with A != 0: the
// different real roots, written, or none when one of them is irrational
// or neither whole nor a half.
struct Exact {
    std::int64_t d = 0;
    // Counts the different real roots even when texts stays empty, so a rule can ask for two roots
    // without asking that they can be written.
    int roots = 0;
    std::optional<std::vector<std::string>> texts;
};

Exact Solve(int a, int b, int c) {
    Exact e;
    e.d = std::int64_t{b} * b - std::int64_t{4} * a * c;
    if (e.d < 0) {
        // An empty list, unlike no list, says that there is nothing to write because there are no
        // real roots.
        e.texts.emplace();
        return e;
    }
    const std::int64_t s = SquareRootOrMinus1(e.d);
    e.roots = e.d == 0 ? 1 : 2;
    if (s < 0) return e;
    std::vector<std::string> texts;
    // The plus sign comes first, which gives x1 and x2 in the order of the formula, also for a
    // negative a.
    for (const std::int64_t sign : {1, -1}) {
        const auto text = HalfText(-b + sign * s, 2 * a);
        // One root that cannot be written leaves texts unset, even if the other was fine: 3, 1, -2
        // has the roots 2/3 and -1.
        if (!text) return e;
        texts.push_back(*text);
        // Both signs give the same root when d is 0, so it is written once.
        if (e.d == 0) break;
    }
    e.texts = texts;
    return e;
}

// Each rule in the words of the kinds' table.
bool ExactlyAdmits(RowRule rule, int a, int b, int c) {
    // Has to come before Solve, where 2 * a is a denominator.
    if (a == 0) return false;
    const Exact e = Solve(a, b, c);
    const bool two = e.roots == 2 && e.texts;
    switch (rule.kind) {
        case EquationKind::All:
            return two;
        case EquationKind::Complete:
            return two && b != 0 && c != 0;
        case EquationKind::Incomplete:
            // Exactly one of b and c is 0. Without real roots only b = 0 is possible, as c = 0
            // leaves d = b * b above 0. So x^2 + 4 = 0 is admitted, while x^2 - 2 = 0, with
            // irrational roots, is not.
            return (b == 0) != (c == 0) && (two || (b == 0 && e.roots == 0));
        case EquationKind::Reduced:
            return two && a == 1;
        case EquationKind::EvenB:
            return two && b != 0 && b % 2 == 0;
        case EquationKind::Roots:
            switch (rule.target) {
                case RootCount::Two:
                    return two;
                case RootCount::One:
                    // With d = 0 and b = 0, c is 0 too and the double root is 0; the test on b
                    // keeps that equation out.
                    return e.roots == 1 && b != 0 && e.texts;
                case RootCount::None:
                    return e.roots == 0;
            }
            break;
        case EquationKind::VietaSum:
            // The roots need not be whole or halves here: 1, -3, 1 has d = 5 and is admitted.
            return a == 1 && b != 0 && c != 0 && e.roots == 2;
        case EquationKind::VietaCompose:
            return a == 1 && two;
        case EquationKind::VietaOther:
        case EquationKind::VietaGuess:
            return a == 1 && b != 0 && c != 0 && two;
        case EquationKind::Nonstandard:
            return two && a >= -30 && a <= 30;
    }
    return false;
}

std::string ExactAnswer(EquationKind kind, int a, int b, int c) {
    const Exact e = Solve(a, b, c);
    // The equation must be one whose texts are set, so the caller asks only about admitted ones of
    // kinds that are answered with roots.
    const std::vector<std::string>& roots = *e.texts;
    if (e.roots == 0) return "D = " + std::to_string(e.d);
    if (e.roots == 1) return "D = 0;       x = " + roots[0];
    // An even b makes d divisible by 4, so the division is exact: 1, -4, 3 has d = 4 and D1 = 1.
    const std::string d = kind == EquationKind::EvenB ? "D1 = " + std::to_string(e.d / 4)
                                                      : "D = " + std::to_string(e.d);
    return d + ";       x1 = " + roots[0] + ";        x2 = " + roots[1];
}

}  // namespace

TEST(Kinds, NamesOnTheCommandLine) {
    const struct {
        EquationKind kind;
        const char* option;
    } cases[] = {
        {EquationKind::All, "all"},
        {EquationKind::Complete, "complete"},
        {EquationKind::Incomplete, "incomplete"},
        {EquationKind::Reduced, "reduced"},
        {EquationKind::EvenB, "even-b"},
        {EquationKind::Roots, "roots"},
        {EquationKind::VietaSum, "vieta-sum"},
        {EquationKind::VietaCompose, "vieta-compose"},
        {EquationKind::VietaOther, "vieta-other"},
        {EquationKind::VietaGuess, "vieta-guess"},
        {EquationKind::Nonstandard, "nonstandard"},
    };
    // Stops the test on a different count, as the loop below uses one index for both tables.
    ASSERT_EQ(kKindNames.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].option);
        EXPECT_EQ(kKindNames[i].kind, cases[i].kind);  // the windows' order
        EXPECT_EQ(NamesOf(cases[i].kind).option, cases[i].option);
        EXPECT_EQ(KindNamed(cases[i].option), cases[i].kind);
    }
    // A name has to match exactly: no other case, no underscore, no trailing space, no
    // translation.
    for (const char* unknown : {"", "All", "even_b", "evenb", "roots ", "полные"})
        EXPECT_EQ(KindNamed(unknown), std::nullopt) << unknown;
}

TEST(Kinds, RootsHasARuleForEachTargetTheOthersOne) {
    for (const KindNames& names : kKindNames) {
        const auto rules = RulesOf(names.kind);
        // The three rules of Roots are one for each RootCount, and RuleIndex has to lead back to
        // the position in this list.
        ASSERT_EQ(rules.size(), names.kind == EquationKind::Roots ? 3u : 1u);
        for (std::size_t i = 0; i < rules.size(); ++i) {
            EXPECT_EQ(rules[i].kind, names.kind);
            EXPECT_EQ(RuleIndex(rules[i]), i);
        }
    }
    EXPECT_EQ(RulesOf(EquationKind::Roots)[1].target, RootCount::One);
    EXPECT_EQ(RulesOf(EquationKind::Roots)[2].target, RootCount::None);
}

// The figures of the default ranges: triples and different equations.
TEST(Kinds, WhatTheDefaultRangesAdmit) {
    const struct {
        RowRule rule;
        // The figures are triples first, then different equations. Roots with two roots admits
        // just what All does, so the two rows agree.
        Admitted admitted;
    } cases[] = {
        {{EquationKind::All}, {445, 131}},
        {{EquationKind::Complete}, {272, 96}},
        {{EquationKind::Incomplete}, {354, 98}},
        {{EquationKind::Reduced}, {65, 65}},
        {{EquationKind::EvenB}, {187, 72}},
        {{EquationKind::Roots, RootCount::Two}, {445, 131}},
        {{EquationKind::Roots, RootCount::One}, {38, 8}},
        {{EquationKind::Roots, RootCount::None}, {2878, 1363}},
        {{EquationKind::Nonstandard}, {445, 131}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << NamesOf(c.rule.kind).option << " " << static_cast<int>(c.rule.target));
        const KindPool pool = CountKind(GeneratorSettings{}, c.rule.kind);
        EXPECT_EQ(pool.Of(c.rule), c.admitted);
        EXPECT_EQ(pool.EmptyRule(), std::nullopt);
    }
    EXPECT_EQ(CountAcceptable(GeneratorSettings{}), 445);
}

// Ranges where a kind, or one target of Roots, has nothing to draw.
TEST(Kinds, TheFirstRuleThatAdmitsNothing) {
    const struct {
        const char* name;
        GeneratorSettings settings;
        EquationKind kind;
        // Null when each rule of the kind has something to draw. For "roots without two roots" A
        // and B are fixed at -4 and C runs from -4 to -1, so D = 16 + 16C is 0 at C = -1 and
        // negative below, which leaves only the target Two empty.
        std::optional<RowRule> empty;
    } cases[] = {
        {"reduced without A = 1", Ranges(-10, 5, -10, 10, -10, 10), EquationKind::Reduced,
         RowRule{EquationKind::Reduced}},
        {"even-b with B odd", Ranges(-10, 10, -3, 0, -10, 10), EquationKind::EvenB,
         RowRule{EquationKind::EvenB}},
        {"complete with C = 0", Ranges(-10, 10, -10, 10, 0, 0), EquationKind::Complete,
         RowRule{EquationKind::Complete}},
        {"incomplete with B and C = 0", Ranges(-10, 10, 0, 0, 0, 0), EquationKind::Incomplete,
         RowRule{EquationKind::Incomplete}},
        {"incomplete with B = 0 has equations without roots", Ranges(1, 0, 0, 0, 1, 0),
         EquationKind::Incomplete, std::nullopt},
        {"roots without two roots", Ranges(-4, 0, -4, 0, -4, 2), EquationKind::Roots,
         RowRule{EquationKind::Roots, RootCount::Two}},
        {"roots without one root", Ranges(-4, 0, -3, 1, -3, 2), EquationKind::Roots,
         RowRule{EquationKind::Roots, RootCount::One}},
        {"roots without none", Ranges(-4, 0, -4, 0, -1, 1), EquationKind::Roots,
         RowRule{EquationKind::Roots, RootCount::None}},
        {"roots with B = 0: no double root but 0", Ranges(-10, 10, 0, 0, -10, 10),
         EquationKind::Roots, RowRule{EquationKind::Roots, RootCount::One}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountKind(c.settings, c.kind).EmptyRule(), c.empty);
    }
}

// Every triple of the widest ranges (lower -30, upper 30), for every rule:
// the rule admits what exact arithmetic says it should, and the answer
// reads as the exact roots.
TEST(Kinds, RulesAndAnswersAgreeWithExactArithmeticOverTheWidestRanges) {
    // The range is -30 to 29, so each rule is tried on 60 * 60 * 60 = 216000 triples, those with a
    // = 0 included, which Admits must refuse.
    const DrawRange range = DrawRangeOf(settings_limits::kLowerMin, settings_limits::kUpperMax);
    for (const KindNames& names : kKindNames)
        for (const RowRule rule : RulesOf(names.kind)) {
            SCOPED_TRACE(testing::Message()
                         << names.option << " " << static_cast<int>(rule.target));
            std::int64_t admitted = 0;
            for (int a = range.first; a <= range.last; ++a)
                for (int b = range.first; b <= range.last; ++b)
                    for (int c = range.first; c <= range.last; ++c) {
                        const bool admits = Admits(rule, a, b, c);
                        ASSERT_EQ(admits, ExactlyAdmits(rule, a, b, c))
                            << a << " " << b << " " << c;
                        // ExactAnswer reads the root texts, which a refused equation may not have.
                        if (!admits) continue;
                        ++admitted;
                        if (AsksTasks(rule.kind)) continue;  // answered by the theorem
                        // The whole text is compared, so the runs of spaces between the parts
                        // count too.
                        ASSERT_EQ(AnswerMath(AnswerOf(rule.kind, a, b, c), ","),
                                  ExactAnswer(rule.kind, a, b, c))
                            << a << " " << b << " " << c;
                    }
            // Two sides that both refused everything would agree on each triple; this shows that
            // the rule admits something.
            EXPECT_GT(admitted, 0);
        }
}
