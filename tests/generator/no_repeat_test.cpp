#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "generator/equation.h"
#include "generator/no_repeat.h"
#include "generator/normal_form.h"
#include "generator/pool.h"

#include "common/ranges.h"

namespace {

// The rows of `sheets` sheets drawn as the filling draws them, under the rule.
std::vector<NormalForm> DrawRows(const GeneratorSettings& settings, int sheets) {
    RandomSource random;
    Equation e;
    NoRepeatRule rule(CountNormalForms(settings));
    std::vector<NormalForm> rows;
    for (int k = 0; k < sheets; ++k) {
        rule.StartSheet();
        for (int r = 0; r < 20; ++r) {
            rule.BeforeRow();
            do {
                e.DrawCoefficients(settings, random);
                e.ComputeRoots();
            } while (!e.RootsAcceptable() || !rule.Take(e.A, e.B, e.C));
            rows.push_back(NormalFormOf(e.A, e.B, e.C));
        }
    }
    return rows;
}

}  // namespace

TEST(NormalForm, DividesByTheCommonFactorAndMakesALeadPositive) {
    const struct {
        int a, b, c;
        NormalForm form;
    } cases[] = {
        {-4, -4, 3, {4, 4, -3}},  {4, 4, -3, {4, 4, -3}},  {1, -1, -2, {1, -1, -2}},
        {2, -2, -4, {1, -1, -2}}, {-6, 9, -3, {2, -3, 1}}, {-5, 0, 5, {1, 0, -1}},
        {-3, 9, 0, {1, -3, 0}},   {7, 0, 0, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        EXPECT_EQ(NormalFormOf(c.a, c.b, c.c), c.form);
    }
}

TEST(NormalForm, CountsTheDifferentEquationsOfTheRanges) {
    const struct {
        GeneratorSettings settings;
        std::int64_t triples;
        std::int64_t forms;
    } cases[] = {
        {GeneratorSettings{}, 445, 131},
        // A alone is 1: every triple is its own form.
        {Ranges(1, 0, -10, 10, -10, 10), CountAcceptable(Ranges(1, 0, -10, 10, -10, 10)),
         CountAcceptable(Ranges(1, 0, -10, 10, -10, 10))},
        {Ranges(0, 0, -10, 10, -10, 10), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountAcceptable(c.settings), c.triples);
        EXPECT_EQ(CountNormalForms(c.settings), c.forms);
    }
    // Every form counted is an acceptable equation itself.
    EXPECT_LE(CountNormalForms(Ranges(-30, 30, -30, 30, -30, 30)),
              CountAcceptable(Ranges(-30, 30, -30, 30, -30, 30)));
}

std::set<std::tuple<int, int, int>> Distinct(const std::vector<NormalForm>& rows, std::size_t from,
                                             std::size_t count) {
    std::set<std::tuple<int, int, int>> forms;
    for (std::size_t i = from; i < from + count && i < rows.size(); ++i)
        forms.emplace(rows[i].a, rows[i].b, rows[i].c);
    return forms;
}

// Across the set none comes twice until the ranges are used up; on a sheet
// none twice whenever the ranges hold a sheet's worth; and the draw ends
// even when they hold less.
TEST(NoRepeat, NoEquationTwiceUntilTheRangesAreUsedUp) {
    const struct {
        const char* name;
        GeneratorSettings settings;
        std::size_t forms;
        int sheets;
    } cases[] = {
        {"defaults, 8 sheets", GeneratorSettings{}, 131, 8},
        {"exactly a sheet's worth", Ranges(0, 2, -3, 3, -3, 3), 20, 3},
        {"24: a sheet and a bit", Ranges(0, 1, -5, 5, -5, 5), 24, 4},
        {"18: less than a sheet", Ranges(0, 1, -4, 4, -4, 4), 18, 3},
        {"2 equations", Ranges(0, 1, 0, 1, -1, 1), 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(CountNormalForms(c.settings), static_cast<std::int64_t>(c.forms));
        const std::vector<NormalForm> rows = DrawRows(c.settings, c.sheets);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(20 * c.sheets));
        EXPECT_EQ(Distinct(rows, 0, c.forms).size(), std::min(c.forms, rows.size()));
        if (c.forms >= 20) {
            for (std::size_t sheet = 0; sheet < static_cast<std::size_t>(c.sheets); ++sheet)
                EXPECT_EQ(Distinct(rows, sheet * 20, 20).size(), 20u) << "sheet " << sheet + 1;
        }
        // Below a sheet's worth the list starts afresh empty: every run of
        // `forms` rows from the start holds each equation once.
        if (c.forms < 20) {
            for (std::size_t from = 0; from + c.forms <= rows.size(); from += c.forms)
                EXPECT_EQ(Distinct(rows, from, c.forms).size(), c.forms) << "from row " << from;
        }
    }
}
