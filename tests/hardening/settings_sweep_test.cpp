// Every combination of the six coefficient bounds on a coarse grid, through
// the filling as the main window calls it. The grid steps by 10: that keeps
// both ends of each range, the defaults (-10 and 10), a coefficient fixed at
// its lower bound (upper 0) and fixed at zero (0 and 0), in 4^6 = 4096
// combinations. A step of 5 would be 7^6 = 117649, too slow for the suite.
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/fill_shown.h"
#include "generator/pool.h"
#include "generator/settings.h"
#include "generator/texts.h"
#include "sheet/card_sheet.h"
#include "sheet/fill.h"
#include "sheet/layout.h"

namespace {

constexpr std::array<std::int32_t, 4> kLowers{-30, -20, -10, 0};
constexpr std::array<std::int32_t, 4> kUppers{0, 10, 20, 30};

// The values a coefficient is drawn from: lower + [0, 2 * upper - 1], or
// lower alone when upper is 0.
struct Range {
    std::int32_t first;
    std::int32_t last;
    bool Holds(std::int32_t v) const { return v >= first && v <= last; }
};

Range DrawRange(std::int32_t lower, std::int32_t upper) {
    return {lower, upper > 0 ? lower + 2 * upper - 1 : lower};
}

// Looked up apart from the filling's own pool count: stops at the first
// acceptable triple.
bool AnyAcceptable(const GeneratorSettings& s) {
    const Range ra = DrawRange(s.AMin, s.AMax);
    const Range rb = DrawRange(s.BMin, s.BMax);
    const Range rc = DrawRange(s.CMin, s.CMax);
    for (std::int32_t a = ra.first; a <= ra.last; ++a)
        for (std::int32_t b = rb.first; b <= rb.last; ++b)
            for (std::int32_t c = rc.first; c <= rc.last; ++c)
                if (TripleAcceptable(a, b, c)) return true;
    return false;
}

QString Ascii(const std::string& text) {
    return QString::fromLatin1(text);
}

// The answer line worked out from the coefficients alone.
QString ExpectedAnswer(std::int32_t a, std::int32_t b, std::int32_t c) {
    const std::int64_t d = std::int64_t{b} * b - std::int64_t{a} * 4 * c;
    const auto s = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(d))));
    const auto twoA = static_cast<double>(2 * a);
    return Ascii(FormatAnswer(static_cast<double>(d), static_cast<double>(s - b) / twoA,
                              static_cast<double>(-s - b) / twoA, "."));
}

// Everything a refused fill must leave as it was.
struct Snapshot {
    std::vector<QString> texts;
    std::vector<QRect> boxes;
    SheetRecord record;
    GeneratorSettings settings;
    std::uint32_t seed;

    Snapshot(const CardSheet& sheet, const GeneratorSettings& s, const DrawState& draw)
        : record(sheet.Record()), settings(s), seed(draw.random.Seed) {
        for (int i = 0; i < static_cast<int>(SheetLayout().size()); ++i) {
            texts.push_back(sheet.Text(i));
            boxes.push_back(sheet.Box(i));
        }
    }
    bool operator==(const Snapshot&) const = default;
};

std::string Describe(const GeneratorSettings& s) {
    std::ostringstream out;
    out << "A " << s.AMin << "/" << s.AMax << ", B " << s.BMin << "/" << s.BMax << ", C " << s.CMin
        << "/" << s.CMax;
    return out.str();
}

void ExpectFilledRowsValid(const CardSheet& sheet, const GeneratorSettings& s) {
    const Range ra = DrawRange(s.AMin, s.AMax);
    const Range rb = DrawRange(s.BMin, s.BMax);
    const Range rc = DrawRange(s.CMin, s.CMax);
    const SheetRecord record = sheet.Record();
    for (std::size_t k = 0; k < record.cards.size(); ++k) {
        const CardRecord& card = record.cards[k];
        // Numbered on from the counter: the last card is the counter.
        EXPECT_EQ(card.number, s.CardCounter - 3 + static_cast<int>(k));
        for (std::size_t r = 0; r < card.rows.size(); ++r) {
            const RowRecord& row = card.rows[r];
            SCOPED_TRACE(testing::Message() << "card " << k + 1 << " row " << r + 1);
            EXPECT_TRUE(ra.Holds(row.a) && rb.Holds(row.b) && rc.Holds(row.c))
                << row.a << " " << row.b << " " << row.c;
            ASSERT_TRUE(TripleAcceptable(row.a, row.b, row.c))
                << row.a << " " << row.b << " " << row.c;
            EXPECT_EQ(row.lead, Ascii(FormatATerm(row.a)));
            EXPECT_EQ(row.tail, Ascii(FormatBTerm(row.b) + FormatCTerm(row.c)));
            EXPECT_EQ(row.answer, ExpectedAnswer(row.a, row.b, row.c));
        }
    }
}

struct ABounds {
    std::int32_t lower;
    std::int32_t upper;
};

// For the test names CTest shows.
void PrintTo(const ABounds& bounds, std::ostream* out) {
    *out << "A lower " << bounds.lower << ", upper " << bounds.upper;
}

std::vector<ABounds> AllABounds() {
    std::vector<ABounds> all;
    for (const std::int32_t lower : kLowers)
        for (const std::int32_t upper : kUppers) all.push_back({lower, upper});
    return all;
}

// One test per bound of A, so that CTest runs the grid in parallel; each goes
// through every B and C with one sheet and one draw state, as a run does when
// the teacher keeps changing the settings.
class SettingsSweep : public testing::TestWithParam<ABounds> {};

TEST_P(SettingsSweep, EmptyPoolsRefusedOthersFilledWithAcceptableRows) {
    CardSheet sheet;
    DrawState draw;
    GeneratorSettings settings;
    settings.AMin = GetParam().lower;
    settings.AMax = GetParam().upper;
    int refused = 0;
    int filled = 0;
    for (const std::int32_t bLower : kLowers)
        for (const std::int32_t bUpper : kUppers)
            for (const std::int32_t cLower : kLowers)
                for (const std::int32_t cUpper : kUppers) {
                    settings.BMin = bLower;
                    settings.BMax = bUpper;
                    settings.CMin = cLower;
                    settings.CMax = cUpper;
                    SCOPED_TRACE(Describe(settings));
                    const Snapshot before(sheet, settings, draw);
                    const bool done = FillShown(sheet, settings, draw, ".");
                    if (!AnyAcceptable(settings)) {
                        ++refused;
                        EXPECT_FALSE(done);
                        EXPECT_TRUE(Snapshot(sheet, settings, draw) == before)
                            << "a refused fill changed the sheet or the settings";
                        continue;
                    }
                    ++filled;
                    ASSERT_TRUE(done);
                    EXPECT_EQ(settings.CardCounter, before.settings.CardCounter + 4);
                    ASSERT_NO_FATAL_FAILURE(ExpectFilledRowsValid(sheet, settings));
                }
    // A fixed at 0 admits nothing; any other A admits some B and C on the grid.
    if (GetParam().lower == 0 && GetParam().upper == 0) {
        EXPECT_EQ(filled, 0);
    } else {
        EXPECT_GT(filled, 0);
    }
    EXPECT_GT(refused, 0);  // B and C both fixed at 0 admit nothing
}

std::string CaseName(const testing::TestParamInfo<ABounds>& param) {
    // Test names take letters, digits and underscores only: "m" for minus.
    std::ostringstream out;
    out << "lower_" << (param.param.lower < 0 ? "m" : "") << std::abs(param.param.lower)
        << "_upper_" << param.param.upper;
    return out.str();
}

INSTANTIATE_TEST_SUITE_P(ABounds, SettingsSweep, testing::ValuesIn(AllABounds()), CaseName);

}  // namespace
