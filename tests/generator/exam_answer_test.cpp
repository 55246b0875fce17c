// The exam's one number: exact for every equation, and as decimals.
#include "generator/exam_answer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "generator/pool.h"

namespace {

// The test's own rationals: the roots from the discriminant's exact root.
struct Rational {
    // Kept in lowest terms with d positive, so equal values have equal fields and can be compared
    // one field at a time.
    long long n, d;
};
Rational Make(long long n, long long d) {
    // std::gcd is never negative, so the sign of d is moved into g: 12 / -8 gives g = -4 and the
    // result -3/2. Zero becomes 0/1. d must not be 0.
    const long long g = std::gcd(n, d) * (d < 0 ? -1 : 1);
    return {n / g, d / g};
}
Rational Add(Rational x, Rational y) {
    return Make(x.n * y.d + y.n * x.d, x.d * y.d);
}
Rational Times(Rational x, Rational y) {
    return Make(x.n * y.n, x.d * y.d);
}

// "−0,25" read back into a rational, in the test's own way.
Rational Read(const std::string& text) {
    std::string digits = text;
    const bool negative = digits.starts_with("−");
    // This minus is not the ASCII one and takes several bytes in UTF-8, so its own length is cut
    // off. std::stoll could not read it, which is why the sign is put back at the end.
    if (negative) digits = digits.substr(std::string("−").size());
    const std::size_t comma = digits.find(',');
    long long d = 1;
    if (comma != std::string::npos) {
        d = 1;
        for (std::size_t k = comma + 1; k < digits.size(); ++k) d *= 10;
        // Without the comma "0,25" becomes 025, read as 25 over the d of 100 and reduced to 1/4.
        digits.erase(comma, 1);
    }
    return Make((negative ? -1 : 1) * std::stoll(digits), d);
}

}  // namespace

// Every equation with two roots of the widest ranges: each exam number is
// the chosen value of the exact roots, and its decimal reads back as it.
TEST(ExamAnswer, EveryEquationEveryFormExactly) {
    long checked = 0;
    for (int a = -30; a <= 59; ++a)
        for (int b = -30; b <= 59; ++b)
            for (int c = -30; c <= 59; ++c) {
                if (!TripleAcceptable(a, b, c)) continue;
                // Whole or half roots make the discriminant a perfect square, so the first s whose
                // square is not below it is its exact root.
                long long s = 0;
                while (s * s < 1LL * b * b - 4LL * a * c) ++s;
                const Rational x1 = Make(-b + s, 2LL * a), x2 = Make(-b - s, 2LL * a);
                // Multiplying crosswise keeps the order only because Make leaves both denominators
                // positive. With a below 0 the larger root is x2.
                const bool firstLarger = x1.n * x2.d > x2.n * x1.d;
                // Must follow the order of kExamNames, since both are indexed by k.
                const Rational expected[] = {firstLarger ? x1 : x2, firstLarger ? x2 : x1,
                                             Add(x1, x2), Times(x1, x2)};
                for (std::size_t k = 0; k < kExamNames.size(); ++k) {
                    const Fraction value = ExamValue(kExamNames[k].exam, a, b, c);
                    ASSERT_EQ(value.numerator, expected[k].n) << a << " " << b << " " << c;
                    ASSERT_EQ(value.denominator, expected[k].d) << a << " " << b << " " << c;
                    const Rational read = Read(DecimalText(value, ",", "−"));
                    ASSERT_EQ(read.n, expected[k].n) << DecimalText(value, ",", "−");
                    ASSERT_EQ(read.d, expected[k].d) << DecimalText(value, ",", "−");
                    ++checked;
                }
            }
    // Shows that the loops did reach equations; without it a TripleAcceptable that refused
    // everything would pass.
    EXPECT_GT(checked, 10000);
}

TEST(ExamAnswer, EachFormOfFixedEquations) {
    const struct {
        int a, b, c;
        const char* larger;
        const char* smaller;
        const char* sum;
        const char* product;
    } cases[] = {
        {-4, -4, 3, "0.5", "-1.5", "-1", "-0.75"},  // roots −1,5 and 0,5
        {4, 0, -1, "0.5", "-0.5", "0", "-0.25"},
        {1, -5, 6, "3", "2", "5", "6"},
        {2, -9, -5, "5", "-0.5", "4.5", "-2.5"},
    };
    for (const auto& c : cases) {
        // The same order as kExamNames: larger root, smaller root, sum, product.
        const char* texts[] = {c.larger, c.smaller, c.sum, c.product};
        for (std::size_t k = 0; k < kExamNames.size(); ++k)
            EXPECT_EQ(DecimalText(ExamValue(kExamNames[k].exam, c.a, c.b, c.c), ".", "-"), texts[k])
                << c.a << " " << c.b << " " << c.c << " " << kExamNames[k].option;
    }
}

// The worked solution keeps its way to the roots and answers the one number.
TEST(ExamAnswer, TheSolutionAnswersTheNumber) {
    std::vector<SolutionStep> steps = WorkedSolution(-4, -4, 3, EquationKind::All, ",");
    const std::vector<SolutionStep> exam =
        WithExamAnswer(steps, ExamAnswer::Product, -4, -4, 3, ",");
    ASSERT_EQ(exam.size(), steps.size());
    // The roots -1.5 and 0.5 multiply to -0.75, the same as C / A = 3 / -4.
    EXPECT_EQ(exam.back(), (SolutionStep{Phrase::AnswerOneRoot, {"−0,75"}}));
    steps.pop_back();
    // Only the last step may change, so the steps before it are compared with the plain solution.
    EXPECT_EQ(std::vector(exam.begin(), exam.end() - 1), steps);
}

TEST(ExamAnswer, NamesAndTheKindsThatAnswerIt) {
    for (const ExamNames& names : kExamNames) EXPECT_EQ(ExamNamed(names.option), names.exam);
    EXPECT_EQ(ExamNamed("largest"), std::nullopt);
    // Rows of Roots and Incomplete may have no real root, so a larger root or a sum need not
    // exist.
    for (const KindNames& kind : kKindNames)
        EXPECT_EQ(ExamAnswerable(kind.kind), kind.kind != EquationKind::Roots &&
                                                 kind.kind != EquationKind::Incomplete &&
                                                 kind.form != RowForm::Tasks);
}
