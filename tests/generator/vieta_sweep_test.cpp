// Every task of the Vieta kinds the default and the widest ranges admit:
// its answer and every number of its worked solution read back out of the
// text and checked against roots found by search, and the count of
// different tasks found by walking the roots rather than the coefficients.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "generator/pool.h"
#include "generator/vieta.h"

namespace {

constexpr EquationKind kVietaKinds[] = {EquationKind::VietaSum, EquationKind::VietaCompose,
                                        EquationKind::VietaOther, EquationKind::VietaGuess};

struct Ranges {
    const char* name;
    DrawRange p;
    DrawRange q;
};
// The default ranges must stay first, since the counting test takes kRanges[0].
const Ranges kRanges[] = {{"default", {-10, 9}, {-10, 9}}, {"widest", {-30, 59}, {-30, 59}}};

// The mathematics in ASCII, so that a pattern can read it: "x₁·x₂ = −6"
// as "x1*x2 = -6". A hyphen there already is a fault of its own.
std::string Ascii(const std::string& text) {
    // Each mark takes several bytes in UTF-8, hence string views compared as prefixes rather than
    // single characters.
    const std::pair<std::string_view, std::string_view> marks[] = {
        {"−", "-"}, {"₁", "1"}, {"₂", "2"}, {"²", "^2"}, {"·", "*"}};
    std::string ascii;
    for (std::string_view rest = text; !rest.empty();) {
        const auto mark =
            std::ranges::find_if(marks, [&](const auto& m) { return rest.starts_with(m.first); });
        if (mark == std::end(marks)) {
            // A byte that starts no mark is copied alone, so an unexpected multi-byte character
            // survives intact and then fails the caller's pattern.
            ascii += rest.front();
            rest.remove_prefix(1);
        } else {
            ascii += mark->second;
            rest.remove_prefix(mark->first.size());
        }
    }
    return ascii;
}

// The whole numbers the pattern's groups read, or none when it does not fit:
// # a number standing first, @ one after an operator, a negative one in
// brackets ("(-5)"). A number is written without a leading zero or "+",
// never "-0".
std::optional<std::vector<std::int64_t>> Read(const std::string& math, const std::string& pattern) {
    // Has to come before the conversion, after which a hyphen and a true minus look the same.
    if (math.find('-') != std::string::npos) return std::nullopt;  // the true minus only
    std::smatch match;
    // Kept in a named string because match holds iterators into it until the values are read.
    const std::string ascii = Ascii(math);
    // The inner group does not capture, so each # adds exactly one group. An @ adds two, one per
    // form, of which one takes part in a match.
    const std::string number = "(-?(?:0|[1-9][0-9]*))";
    std::string full;
    const std::string operand = R"((?:\((-[1-9][0-9]*)\)|(0|[1-9][0-9]*)))";
    // Everything but # and @ goes into the regular expression unchanged, so callers escape a
    // literal plus, star or bracket themselves.
    for (const char ch : pattern)
        full += ch == '#' ? number : ch == '@' ? operand : std::string(1, ch);
    if (!std::regex_match(ascii, match, std::regex(full))) return std::nullopt;
    std::vector<std::int64_t> values;
    for (std::size_t k = 1; k < match.size(); ++k) {
        // For "2*(-5) = -10" and "#\\*@ = #" the groups are 2, -5, an unmatched one and -10;
        // skipping the gap yields {2, -5, -10}.
        if (!match[k].matched) continue;  // the other form of an operand
        // The # pattern lets "-0" through, so it is turned down here.
        if (match[k].str() == "-0") return std::nullopt;
        values.push_back(std::stoll(match[k].str()));
    }
    return values;
}

// Every term as the textbook writes it: "x^2 + 2x - 15 = 0", "x^2 - x = 0",
// read back into its coefficients.
std::optional<std::pair<std::int64_t, std::int64_t>> ReadEquation(const std::string& math) {
    std::smatch match;
    const std::string ascii = Ascii(math);
    // Both terms are optional because a zero coefficient drops its term, and the digits before x
    // are optional because 1 is not written. A written zero such as "0x" does not match.
    if (!std::regex_match(
            ascii, match,
            std::regex(R"(x\^2(?: ([+-]) ([1-9][0-9]*)?x)?(?: ([+-]) ([1-9][0-9]*))? = 0)")))
        return std::nullopt;
    // A missing sign means the whole term is missing, so 0. A sign without digits means 1 before
    // x: "x^2 - x = 0" gives {-1, 0}.
    const auto term = [&](std::size_t sign, std::size_t size, bool unknown) -> std::int64_t {
        if (!match[sign].matched) return 0;
        const std::int64_t magnitude =
            match[size].matched ? std::stoll(match[size].str()) : (unknown ? 1 : 0);
        return match[sign].str() == "-" ? -magnitude : magnitude;
    };
    return std::pair{term(1, 2, true), term(3, 4, false)};
}

bool IsRoot(std::int64_t x, std::int64_t p, std::int64_t q) {
    return x * x + p * x + q == 0;
}

// The whole roots, larger first, found by search.
std::vector<std::int64_t> WholeRootsOf(std::int64_t p, std::int64_t q) {
    std::vector<std::int64_t> roots;
    // The bound is ample: a nonzero whole root divides q, or equals -p when q is 0, so none passes
    // 59 in size for the widest ranges. A double root is listed once, which lets callers tell it
    // by the size.
    for (std::int64_t x = 200; x >= -200; --x)
        if (IsRoot(x, p, q)) roots.push_back(x);
    return roots;
}

// Used for failure messages only; phrases appear as their enum numbers.
std::string Shown(const std::vector<SolutionStep>& steps) {
    std::ostringstream text;
    for (const SolutionStep& step : steps) {
        text << "[" << static_cast<int>(step.phrase) << "]";
        for (const std::string& math : step.math) text << " \"" << math << "\"";
    }
    return text.str();
}

// One task: its answer and its solution hold in exact arithmetic.
testing::AssertionResult Holds(EquationKind kind, std::int64_t p, std::int64_t q, TaskGiven given) {
    const auto fail = [&](const char* what) {
        return testing::AssertionFailure()
               << what << " p = " << p << ", q = " << q << ", given " << given.root << ": "
               << TaskAnswer(kind, int(p), int(q), given) << " | "
               << Shown(TaskSolution(kind, int(p), int(q), given));
    };
    const std::string answer = TaskAnswer(kind, int(p), int(q), given);
    const std::vector<SolutionStep> steps = TaskSolution(kind, int(p), int(q), given);
    // Comes before the per-kind checks, which index steps[0] without asking again whether there is
    // a step.
    if (steps.empty() || steps.back().math.empty()) return fail("no answer step");
    // May be empty for VietaSum, whose roots can be irrational; that branch does not use it.
    const std::vector<std::int64_t> roots = WholeRootsOf(p, q);
    if (kind == EquationKind::VietaSum) {
        // The roots need not be whole: x = (u + v√D)/2, x₁ = (−p + √D)/2 and
        // x₂ = (−p − √D)/2, summed and multiplied as such.
        const std::int64_t d = p * p - 4 * q;
        // The root parts must cancel in both results. For p = 3, q = 1: D = 5, the sum is -6 over
        // 2 = -3 and the product (9 - 5) over 4 = 1.
        const std::int64_t u1 = -p, v1 = 1, u2 = -p, v2 = -1;
        const std::int64_t sumWhole = u1 + u2, sumRoot = v1 + v2;  // over 2
        const std::int64_t productWhole = u1 * u2 + v1 * v2 * d, productRoot = u1 * v2 + u2 * v1;
        const auto v = Read(answer, "x1 \\+ x2 = #; x1\\*x2 = #");
        // Compares after multiplying by 2 and 4, so no division can round a wrong value into a
        // right one. The test of v comes before its values are used.
        if (d <= 0 || sumRoot != 0 || productRoot != 0 || !v || 2 * (*v)[0] != sumWhole ||
            4 * (*v)[1] != productWhole)
            return fail("not the sum and the product");
        // An empty optional is unequal to any vector, so a line Read cannot parse fails here as
        // well.
        if (steps.size() != 2 || steps[0].phrase != Phrase::ByVieta || steps[0].math.size() != 2 ||
            Read(steps[0].math[0], "x1 \\+ x2 = -p = #") != std::vector{(*v)[0]} ||
            Read(steps[0].math[1], "x1\\*x2 = q = #") != std::vector{(*v)[1]} ||
            steps[1].phrase != Phrase::Answer || steps[1].math != std::vector{answer})
            return fail("not the theorem's steps");
        return testing::AssertionSuccess();
    }
    // From here on roots[0] is the larger and roots[1] the smaller of two different whole roots.
    if (roots.size() != 2) return fail("roots not two and whole");
    if (kind == EquationKind::VietaCompose) {
        const auto equation = ReadEquation(answer);
        // Two different roots determine an equation with leading coefficient 1, so solving for
        // both proves its coefficients are p and q.
        if (!equation || !IsRoot(roots[0], equation->first, equation->second) ||
            !IsRoot(roots[1], equation->first, equation->second))
            return fail("the roots do not solve the equation composed");
        const std::vector<std::string> math = TaskMath(kind, int(p), int(q), given);
        if (math.size() != 2 || Read(math[0], "#") != std::vector{roots[0]} ||
            Read(math[1], "#") != std::vector{roots[1]})
            return fail("not the roots the task gives");
        // One string holds the formula and, after ": ", the composed equation; the halves are
        // checked separately.
        const std::string formula = steps[0].math[0];
        const auto v = Read(formula.substr(0, formula.find(": ")),
                            "p = -\\(x1 \\+ x2\\) = #, q = x1\\*x2 = #");
        // Roots 5 and -3 must show p = -2 and q = -15, and the half after the colon must repeat
        // the answer exactly.
        if (steps.size() != 2 || steps[0].phrase != Phrase::Formula || !v ||
            (*v)[0] != -(roots[0] + roots[1]) || (*v)[1] != roots[0] * roots[1] ||
            formula.substr(formula.find(": ") + 2) != answer ||
            steps[1].math != std::vector{answer})
            return fail("not p and q from the roots");
        return testing::AssertionSuccess();
    }
    if (kind == EquationKind::VietaGuess) {
        const auto v = Read(answer, "#; #");
        // The answer runs upwards while roots runs downwards, hence the crossed indices.
        if (!v || (*v)[0] != roots[1] || (*v)[1] != roots[0])
            return fail("not the roots in increasing order");
        // A value in guess also proves that the step has three entries, so the checks below may
        // index 1 and 2 once !guess is ruled out.
        const auto guess = steps[0].math.size() == 3
                               ? Read(steps[0].math[0], "x1\\*x2 = #, x1 \\+ x2 = #")
                               : std::nullopt;
        if (steps.size() != 2 || steps[0].phrase != Phrase::GuessedRoots || !guess ||
            (*guess)[0] != roots[0] * roots[1] || (*guess)[1] != roots[0] + roots[1] ||
            Read(steps[0].math[1], "#") != std::vector{roots[1]} ||
            Read(steps[0].math[2], "#") != std::vector{roots[0]} ||
            steps[1].phrase != Phrase::AnswerTwoRoots ||
            steps[1].math != std::vector{steps[0].math[1], steps[0].math[2]})
            return fail("not the guess by the theorem");
        return testing::AssertionSuccess();
    }
    // The other root and the coefficient hidden.
    const bool hidesP = given.hidden == HiddenCoefficient::P;
    // If given.root were neither root, this would pick roots[0]; the IsRoot check below catches
    // that case.
    const std::int64_t other = given.root == roots[0] ? roots[1] : roots[0];
    const auto v = Read(answer, hidesP ? "x2 = #; p = #" : "x2 = #; q = #");
    if (!v || (*v)[0] != other || (*v)[1] != (hidesP ? p : q))
        return fail("not the other root and the coefficient");
    if (!IsRoot(given.root, p, q) || given.root == other) return fail("the given root no root");
    const std::vector<std::string> math = TaskMath(kind, int(p), int(q), given);
    // Cuts the term with the letter out, so that the rest can be read: with p hidden, "x² + px −
    // 15 = 0" becomes "x² − 15 = 0" and gives {0, -15}. Only the coefficient still visible is
    // compared.
    const auto shown =
        ReadEquation(std::regex_replace(math[0], std::regex(hidesP ? " \\+ px" : " \\+ q"), ""));
    if (math.size() != 3 || !shown || (hidesP ? shown->second != q : shown->first != p) ||
        Read(math[1], "#") != std::vector{std::int64_t{given.root}} ||
        math[2] != (hidesP ? "p" : "q"))
        return fail("not the equation with its letter, the root and the letter");
    if (steps.size() != 3 || steps[2].phrase != Phrase::Answer ||
        steps[2].math != std::vector{answer})
        return fail("not two steps and the answer");
    // The step order depends on what is known. With p hidden the product comes first, since q
    // yields x2, and the sum then yields p; with q hidden it is the other way round.
    const auto product =
        Read(steps[hidesP ? 0 : 1].math[0],
             hidesP ? "x1\\*x2 = q: #\\*x2 = #, x2 = #" : "x1\\*x2 = q: #\\*@ = #, q = #");
    const auto sum =
        Read(steps[hidesP ? 1 : 0].math[0], hidesP ? "x1 \\+ x2 = -p: # \\+ @ = #, p = #"
                                                   : "x1 \\+ x2 = -p: # \\+ x2 = #, x2 = #");
    if (!product || !sum) return fail("steps not read");
    const std::int64_t g = given.root;
    // For roots 5 and -3 with 5 given and p hidden, the product step reads {5, -15, -3} and the
    // sum step {5, -3, 2, -2}. With q hidden they read {5, -3, -15, -15} and {5, 2, -3}.
    const bool productHolds = hidesP ? *product == std::vector{g, q, other}
                                     : *product == std::vector{g, other, g * other, q};
    const bool sumHolds =
        hidesP ? *sum == std::vector{g, other, g + other, p} : *sum == std::vector{g, -p, other};
    if (!productHolds || !sumHolds) return fail("the steps' numbers not the theorem's");
    return testing::AssertionSuccess();
}

}  // namespace

TEST(VietaSweep, EveryAnswerAndSolutionIsExact) {
    for (const Ranges& r : kRanges)
        for (const EquationKind kind : kVietaKinds) {
            SCOPED_TRACE(std::string(r.name) + " " + std::string(NamesOf(kind).option));
            int tasks = 0;
            for (std::int32_t p = r.p.first; p <= r.p.last; ++p)
                for (std::int32_t q = r.q.first; q <= r.q.last; ++q) {
                    // The leading coefficient is 1 throughout; pairs the kind does not admit are
                    // no tasks and are passed over.
                    if (!Admits({kind}, 1, p, q)) continue;
                    // Kinds other than VietaOther run once per pair with a default TaskGiven.
                    std::vector<TaskGiven> givens{{}};
                    if (kind == EquationKind::VietaOther) {
                        // Replaces the default by one task for each choice of hidden coefficient
                        // and given root, four for a pair with two whole roots.
                        givens.clear();
                        for (const HiddenCoefficient hidden :
                             {HiddenCoefficient::P, HiddenCoefficient::Q})
                            for (const std::int64_t root : WholeRootsOf(p, q))
                                givens.push_back({hidden, static_cast<std::int32_t>(root)});
                    }
                    for (const TaskGiven& given : givens) {
                        // A failed assertion leaves the whole test, so the sweep stops at the
                        // first bad task instead of reporting thousands.
                        ASSERT_TRUE(GivenFits(kind, p, q, given));
                        ASSERT_TRUE(Holds(kind, p, q, given));
                        ++tasks;
                    }
                }
            // Without this a kind that admitted nothing would pass with no task checked.
            EXPECT_GT(tasks, 0);
        }
}

// The different tasks, counted from the roots: pairs of roots whose p and q
// the ranges draw, for vieta-sum any real pair (D > 0, p, q not 0).
TEST(VietaSweep, DifferentTasksAsTheProgramCountsThem) {
    const struct {
        EquationKind kind;
        std::int64_t tasks;  // as the README gives them
    } cases[] = {{EquationKind::VietaSum, 291},
                 {EquationKind::VietaCompose, 65},
                 {EquationKind::VietaOther, 172},
                 {EquationKind::VietaGuess, 43}};
    const Ranges& r = kRanges[0];
    const auto inRange = [](std::int64_t v, DrawRange range) {
        return v >= range.first && v <= range.last;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NamesOf(c.kind).option));
        std::int64_t found = 0;
        if (c.kind == EquationKind::VietaSum) {
            // Counts coefficients directly, as the roots may be irrational; p² > 4q is D > 0 for a
            // leading coefficient of 1.
            for (std::int64_t p = r.p.first; p <= r.p.last; ++p)
                for (std::int64_t q = r.q.first; q <= r.q.last; ++q)
                    found += p != 0 && q != 0 && p * p > 4 * q;
        } else {
            // Taking x2 below x1 counts each pair once and leaves out double roots. A bound of 100
            // is plenty, since whole roots within the default ranges do not exceed 10 in size.
            for (std::int64_t x1 = -100; x1 <= 100; ++x1)
                for (std::int64_t x2 = -100; x2 < x1; ++x2) {
                    const std::int64_t p = -(x1 + x2), q = x1 * x2;
                    if (!inRange(p, r.p) || !inRange(q, r.q)) continue;
                    // Only VietaCompose keeps a zero p or q, so it has 65 tasks against 43 for
                    // VietaGuess; VietaOther has 4·43 = 172.
                    if (c.kind != EquationKind::VietaCompose && (p == 0 || q == 0)) continue;
                    // vieta-other: either coefficient hidden, either root given.
                    found += c.kind == EquationKind::VietaOther ? 4 : 1;
                }
        }
        EXPECT_EQ(found, c.tasks);
        // Sets the program's own count against the same figure. It uses default settings, so
        // kRanges[0] has to match their ranges.
        EXPECT_EQ(CountKind(GeneratorSettings{}, c.kind).admitted[0].equations, c.tasks);
    }
}
