#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "common/fill_shown.h"
#include "common/ranges.h"
#include "generator/normal_form.h"
#include "generator/printed_equation.h"
#include "generator/texts.h"
#include "sheet/answer_text.h"
#include "sheet/fill.h"
#include "sheet/task_text.h"

namespace {

// The rule of the kind that takes the row: for Roots, the target its roots make.
RowRule RuleOfRow(EquationKind kind, const RowRecord& row) {
    if (kind != EquationKind::Roots) return {kind};
    const std::int64_t d = Discriminant(row.a, row.b, row.c);
    return {kind, d > 0 ? RootCount::Two : d == 0 ? RootCount::One : RootCount::None};
}

std::vector<RowRecord> Rows(const SheetRecord& sheet) {
    std::vector<RowRecord> rows;
    for (const CardRecord& card : sheet.cards)
        rows.insert(rows.end(), card.rows.begin(), card.rows.end());
    return rows;
}

// The larger whole root of x² + bx + c = 0, by counting.
int LargerRoot(int b, int c) {
    for (int x = 100;; --x)
        if (x * x + b * x + c == 0) return x;
}

struct DrawnRow {
    Triple triple;
    TaskGiven given;
};

// The rows of the first sheets as the kinds are drawn: for Roots the row's
// target first, then one triple an attempt until the row's rule takes it;
// for vieta-other then the coefficient hidden (p, q) and the root given
// (the larger, the smaller).
std::vector<DrawnRow> ReferenceRows(EquationKind kind, const GeneratorSettings& settings,
                                    int rows) {
    RandomSource random;
    std::vector<DrawnRow> drawn;
    constexpr RootCount kTargets[] = {RootCount::Two, RootCount::One, RootCount::None};
    for (int r = 0; r < rows; ++r) {
        RowRule rule{kind};
        if (kind == EquationKind::Roots)
            rule.target = kTargets[static_cast<std::size_t>(random.NextRandom(3))];
        Triple t{};
        do t = DrawTriple(settings, random);
        while (!Admits(rule, t.A, t.B, t.C));
        TaskGiven given;
        if (kind == EquationKind::VietaOther) {
            given.hidden = random.NextRandom(2) == 0 ? HiddenCoefficient::P : HiddenCoefficient::Q;
            const int larger = LargerRoot(t.B, t.C);
            given.root = random.NextRandom(2) == 0 ? larger : -t.B - larger;
        }
        // Then the shape of its printed equation and the form of that shape.
        if (kind == EquationKind::Nonstandard) DrawPrinted(t.A, t.B, t.C, random);
        drawn.push_back({t, given});
    }
    return drawn;
}

class FillingEachKind : public testing::TestWithParam<KindNames> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, FillingEachKind, testing::ValuesIn(kKindNames), [](const auto& param) {
    std::string name(param.param.option);
    std::erase(name, '-');
    return name;
});

// Each row drawn is one its kind admits, shown with the kind's texts.
TEST_P(FillingEachKind, EveryRowMeetsTheKind) {
    const EquationKind kind = GetParam().kind;
    for (const GeneratorSettings& ranges : {GeneratorSettings{}, WidestRanges()}) {
        GeneratorSettings settings = ranges;
        DrawState draw;
        for (int n = 0; n < 10; ++n) {
            const std::optional<SheetRecord> sheet = FillSheet(settings, draw, ".", nullptr, kind);
            ASSERT_TRUE(sheet);
            for (const RowRecord& row : Rows(*sheet)) {
                SCOPED_TRACE(testing::Message() << row.a << " " << row.b << " " << row.c);
                ASSERT_TRUE(Admits(RuleOfRow(kind, row), row.a, row.b, row.c));
                ASSERT_TRUE(GivenFits(kind, row.b, row.c, row.given));
                if (AsksTasks(kind)) {  // a sentence and its answer instead
                    ASSERT_EQ(row, TaskRow(kind, row.b, row.c, row.given));
                    continue;
                }
                const RowTexts texts = RowTextsOf(kind, row.a, row.b, row.c, ".");
                ASSERT_EQ(row.lead, texts.lead);
                ASSERT_EQ(row.tail, texts.tail);
                ASSERT_EQ(row.answer, texts.answer);
            }
        }
    }
}

// What the random source gives is spent as the kinds' table says: kind All
// too, whose draw loop tests D and A before the roots, spends one triple an
// attempt.
TEST_P(FillingEachKind, DrawsOneTripleAnAttempt) {
    const EquationKind kind = GetParam().kind;
    GeneratorSettings settings;
    DrawState draw;
    std::vector<RowRecord> filled;
    for (int n = 0; n < 5; ++n) {
        const std::optional<SheetRecord> sheet = FillSheet(settings, draw, ",", nullptr, kind);
        ASSERT_TRUE(sheet);
        for (const RowRecord& row : Rows(*sheet)) filled.push_back(row);
    }
    const std::vector<DrawnRow> reference = ReferenceRows(kind, GeneratorSettings{}, 100);
    for (std::size_t i = 0; i < filled.size(); ++i) {
        ASSERT_EQ(filled[i].a, reference[i].triple.A) << "row " << i + 1;
        ASSERT_EQ(filled[i].b, reference[i].triple.B) << "row " << i + 1;
        ASSERT_EQ(filled[i].c, reference[i].triple.C) << "row " << i + 1;
        ASSERT_EQ(filled[i].given, reference[i].given) << "row " << i + 1;
    }
}

TEST(FillingKinds, KindAllIsTheDefault) {
    GeneratorSettings first, second;
    DrawState one, other;
    NoRepeatRule ruleA(CountNormalForms(first)), ruleB(CountNormalForms(second));
    for (int n = 0; n < 3; ++n) {
        const std::optional<SheetRecord> a = FillSheet(first, one, ",", &ruleA);
        ASSERT_TRUE(a);
        EXPECT_EQ(a, FillSheet(second, other, ",", &ruleB, EquationKind::All));
    }
    EXPECT_EQ(one.random.Seed, other.random.Seed);
}

// A kind, or a target of Roots, with nothing to draw would draw forever.
TEST(FillingKinds, AKindWithNothingToDrawChangesNothing) {
    const struct {
        const char* name;
        GeneratorSettings settings;
        EquationKind kind;
        RowRule empty;
    } cases[] = {
        {"reduced without A = 1",
         Ranges(-10, 5, -10, 10, -10, 10),
         EquationKind::Reduced,
         {EquationKind::Reduced}},
        {"roots with B = 0: no double root",
         Ranges(-10, 10, 0, 0, -10, 10),
         EquationKind::Roots,
         {EquationKind::Roots, RootCount::One}},
        {"roots without none",
         Ranges(-4, 0, -4, 0, -1, 1),
         EquationKind::Roots,
         {EquationKind::Roots, RootCount::None}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorSettings settings;
        DrawState draw;
        ASSERT_TRUE(FillSheet(settings, draw, ","));
        settings = c.settings;
        settings.CardCounter = 4;
        const std::uint32_t seed = draw.random.Seed;
        EXPECT_EQ(PoolOf(settings, c.kind, draw).EmptyRule(), c.empty);
        EXPECT_FALSE(FillSheet(settings, draw, ",", nullptr, c.kind));
        EXPECT_EQ(settings.CardCounter, 4);
        EXPECT_EQ(draw.random.Seed, seed);
    }
}

TEST(FillingKinds, ANoRepeatRuleOfAnotherKindFillsNothing) {
    GeneratorSettings settings;
    DrawState draw;
    NoRepeatRule all(CountNormalForms(settings));
    EXPECT_FALSE(FillSheet(settings, draw, ",", &all, EquationKind::Roots));
    EXPECT_EQ(settings.CardCounter, 0);
    NoRepeatRule roots(CountKind(settings, EquationKind::Roots));
    EXPECT_TRUE(FillSheet(settings, draw, ",", &roots, EquationKind::Roots));
}

// Each target of Roots keeps its own list: one root's 8 equations come round
// and round in runs of 8, the 131 of two roots none twice on a sheet nor in
// the set before all are used, the 1363 without a root never twice here.
TEST(FillingKinds, EachTargetOfRootsFollowsTheNoRepeatRuleOnItsOwn) {
    GeneratorSettings settings;
    DrawState draw;
    const KindPool& pool = PoolOf(settings, EquationKind::Roots, draw);
    NoRepeatRule noRepeat(pool);
    std::map<RootCount, std::size_t> forms;
    for (const RowRule rule : RulesOf(EquationKind::Roots))
        forms[rule.target] = static_cast<std::size_t>(pool.Of(rule).equations);
    ASSERT_EQ(forms[RootCount::One], 8u);

    CardSheet sheet;
    std::map<RootCount, std::vector<NormalForm>> rows;
    for (int n = 0; n < 100; ++n) {
        ASSERT_TRUE(FillShown(sheet, settings, draw, ",", &noRepeat, EquationKind::Roots));
        std::set<std::tuple<int, int, int>> onSheet;
        for (const RowRecord& row : Rows(sheet.Record())) {
            const NormalForm f = NormalFormOf(row.a, row.b, row.c);
            rows[RuleOfRow(EquationKind::Roots, row).target].push_back(f);
            if (Discriminant(row.a, row.b, row.c) != 0) {
                EXPECT_TRUE(onSheet.emplace(f.a, f.b, f.c).second) << "sheet " << n + 1;
            }
        }
    }
    const auto distinct = [](const std::vector<NormalForm>& list, std::size_t from,
                             std::size_t count) {
        std::set<std::tuple<int, int, int>> seen;
        for (std::size_t i = from; i < from + count; ++i)
            seen.emplace(list[i].a, list[i].b, list[i].c);
        return seen.size();
    };
    for (const auto& [target, list] : rows) {
        SCOPED_TRACE(static_cast<int>(target));
        const std::size_t n = forms[target];
        ASSERT_GT(list.size(), 500u);  // about a third of the 2000 rows
        if (n < 20) {
            for (std::size_t from = 0; from + n <= list.size(); from += n)
                EXPECT_EQ(distinct(list, from, n), n) << "from row " << from;
        } else {
            EXPECT_EQ(distinct(list, 0, std::min(n, list.size())), std::min(n, list.size()));
        }
    }
}
